#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vel {

// Unordered lists whose members keep their own slot, so that leaving costs the
// same however long the list is: a member leaves by taking the last one's
// place. Leaving a list the member is not at its slot in changes nothing.
template <class T>
void JoinSlotted(std::vector<T*>& list, T* member, std::size_t T::*slot) {
  member->*slot = list.size();
  list.push_back(member);
}

template <class T>
void LeaveSlotted(std::vector<T*>& list, T* member, std::size_t T::*slot) {
  const std::size_t at = member->*slot;
  if (at >= list.size() || list[at] != member) return;
  list[at] = list.back();
  list[at]->*slot = at;
  list.pop_back();
}

// Room in the list for count members, at least doubling it when it grows, so
// that making members one at a time costs linear time.
template <class T>
void KeepRoom(std::vector<T*>& list, std::size_t count) {
  if (count > list.capacity()) list.reserve(std::max(count, 2 * list.capacity()));
}

}  // namespace vel
