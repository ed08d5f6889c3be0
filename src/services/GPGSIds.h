#pragma once
#include <string_view>

namespace vel {

// Identifiers the games service issued for this game's boards and achievement.
struct GPGSIds {
  static constexpr std::string_view leaderboard_leaderboard_single = "CgkIvOqY5pQbEAIQAQ";
  static constexpr std::string_view leaderboard_leaderboard_total = "CgkIvOqY5pQbEAIQAg";
  static constexpr std::string_view achievement_test_achievement_1 = "CgkIvOqY5pQbEAIQAw";
};

}  // namespace vel
