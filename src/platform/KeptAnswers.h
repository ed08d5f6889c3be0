#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vel {

// The last answers of a function of a few numbers alone, kept one per place
// of a small table: a question asked again, as the same kind of tween asks it
// each time one is made, is answered without the work. Questions are told
// apart by their bits, so that -0 and 0, or two NaNs, are never mixed up.
template <class Answer, std::size_t WORDS, std::size_t PLACES = 64>
class KeptAnswers {
 public:
  using Question = std::array<std::uint64_t, WORDS>;

  template <class Work>
  const Answer& Of(const Question& question, Work work) {
    std::uint64_t hash = 0;
    for (std::uint64_t word : question) hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    Kept& kept = places[(hash >> 40) % PLACES];
    if (!kept.known || kept.question != question) kept = {question, work(), true};
    return kept.answer;
  }

 private:
  struct Kept {
    Question question{};
    Answer answer{};
    bool known = false;
  };
  std::array<Kept, PLACES> places{};
};

// A number's bits as one word of a question.
template <class T>
std::uint64_t Word(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    return std::bit_cast<Bits>(value);
  } else {
    return static_cast<std::uint64_t>(value);
  }
}

}  // namespace vel
