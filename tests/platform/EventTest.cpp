/*
 * Checks the handler list of an event: the order of calls, removal by owner, and changes made
 * while it is raised. An owner is only an address, so plain local ints serve, and one owner may
 * hold several handlers. A raise skips handlers removed in the meantime and leaves those added in
 * the meantime to the next raise. The removal rule also holds when one raise runs inside another.
 */
#include "platform/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(EventTest, HandlersRunInTheOrderTheyWereAddedWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  int a = 0, b = 0;
  event.Add(&a, [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Add(&b, [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Raise(7, "x");
  EXPECT_THAT(calls, ElementsAre("a7x", "b7x"));
  EXPECT_EQ(2u, event.Count());
}

TEST(EventTest, RemoveTakesAwayEveryHandlerOfThatOwnerOnly) {
  Event<> event;
  std::vector<std::string> calls;
  int a = 0, b = 0;
  event.Add(&a, [&] { calls.push_back("a1"); });
  event.Add(&b, [&] { calls.push_back("b"); });
  event.Add(&a, [&] { calls.push_back("a2"); });
  // One call takes away both a1 and a2, although b was added between them.
  event.Remove(&a);
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("b"));
  EXPECT_EQ(1u, event.Count());
  event.Remove(&a);  // removing twice is harmless
  event.Clear();
  event.Raise();
  EXPECT_THAT(calls, ElementsAre("b"));
  EXPECT_EQ(0u, event.Count());
}

// Changes made to the handler list by handlers while the event is raised.
TEST(EventTest, HandlersMayChangeTheListWhileItIsRaised) {
  // Only the addresses matter. The first three have handlers from the start, and d is for one that
  // is added during a raise.
  struct Owners {
    int a = 0, b = 0, c = 0, d = 0;
  };
  struct Case {
    const char* name;
    // What handler a does to the list on the first raise; b and c just log.
    std::function<void(Event<>&, Owners&, std::vector<std::string>&)> aDoes;
    std::vector<std::string> firstRaise;
    // The second raise shows what the list looks like after the change, when a only logs.
    std::vector<std::string> secondRaise;
  };
  const Case cases[] = {
      {"a removes itself", [](Event<>& e, Owners& o, auto&) { e.Remove(&o.a); }, {"a", "b", "c"}, {"b", "c"}},
      {"a removes a later handler",
       [](Event<>& e, Owners& o, auto&) { e.Remove(&o.c); },
       {"a", "b"},
       {"a", "b"}},
      {"a removes itself and another",
       [](Event<>& e, Owners& o, auto&) {
         e.Remove(&o.a);
         e.Remove(&o.b);
       },
       {"a", "c"},
       {"c"}},
      {"a adds a handler, first heard on the next raise",
       [](Event<>& e, Owners& o, auto& calls) { e.Add(&o.d, [&calls] { calls.push_back("d"); }); },
       {"a", "b", "c"},
       {"a", "b", "c", "d"}},
      {"a removes and adds back a later handler",
       [](Event<>& e, Owners& o, auto& calls) {
         // Adding b back makes a new handler: it misses the raise in progress and goes to the end,
         // so the next raise gives a, c, "b again".
         e.Remove(&o.b);
         e.Add(&o.b, [&calls] { calls.push_back("b again"); });
       },
       {"a", "c"},
       {"a", "c", "b again"}},
      {"a clears the list", [](Event<>& e, Owners&, auto&) { e.Clear(); }, {"a"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> event;
    Owners owners;
    std::vector<std::string> calls;
    bool acted = false;
    event.Add(&owners.a, [&] {
      calls.push_back("a");
      // exchange returns the old value and sets the flag, so a changes the list on the first raise
      // only.
      if (!std::exchange(acted, true)) c.aDoes(event, owners, calls);
    });
    event.Add(&owners.b, [&] { calls.push_back("b"); });
    event.Add(&owners.c, [&] { calls.push_back("c"); });

    event.Raise();
    EXPECT_THAT(calls, ElementsAreArray(c.firstRaise));
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAreArray(c.secondRaise));
  }
}

// Raise(0) logs 0 and raises 1 inside, which logs 1 and then 11, where b removes itself. Back in
// the outer raise b is gone, so 10 is never logged.
TEST(EventTest, RaisingFromAHandlerRunsTheListAgainInside) {
  Event<int> event;
  std::vector<int> calls;
  int a = 0, b = 0;
  event.Add(&a, [&](int depth) {
    calls.push_back(depth);
    // Only depth 0 raises again; without this check the recursion would not end.
    if (depth == 0) event.Raise(1);
  });
  event.Add(&b, [&](int depth) {
    calls.push_back(10 + depth);
    if (depth == 1) event.Remove(&b);
  });
  event.Raise(0);
  // b removed itself in the inner raise, so the outer one skips it.
  EXPECT_THAT(calls, ElementsAre(0, 1, 11));
  EXPECT_EQ(1u, event.Count());
}

}  // namespace
}  // namespace vel
