#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "services/GamesService.h"

namespace vel {

// The games service of this desktop: a stand-in of our own that keeps the
// boards and the achievements in a file of its own in the data folder,
// written atomically. Sign-in answers a few frames after it is asked, as a
// real service would, and fails when the service is switched off.
class LocalGamesService : public GamesService {
 public:
  enum class Availability { ONLINE, OFFLINE };
  static constexpr const char* FILE_NAME = "gamesservice.json";
  static constexpr int ANSWER_FRAMES = 3;
  // Values kept per board, newest last: what the leaderboard screen ranks a run among.
  static constexpr std::size_t RECENT_SCORES = 20;

  struct Board {
    std::int64_t best = 0;
    std::deque<std::int64_t> recent;
  };

  // The screens are drawn by the UI, which listens for these.
  static inline Event<> OnLeaderboardsScreenRequested;
  static inline Event<> OnAchievementsScreenRequested;

  LocalGamesService(std::string folder, Availability availability);
  ~LocalGamesService() override;
  LocalGamesService(const LocalGamesService&) = delete;
  LocalGamesService& operator=(const LocalGamesService&) = delete;

  bool IsAuthenticated() const override { return authenticated; }
  std::string PlayerId() const override;
  void Authenticate(Done done) override;
  void SignOut() override { authenticated = false; }
  void ReportScore(std::int64_t score, const std::string& boardId, Done done) override;
  void ReportProgress(const std::string& achievementId, double progress, Done done) override;
  void ShowLeaderboards() override { OnLeaderboardsScreenRequested.Raise(); }
  void ShowAchievements() override { OnAchievementsScreenRequested.Raise(); }

  const std::map<std::string, Board>& Boards() const { return boards; }
  const std::map<std::string, double>& Achievements() const { return achievements; }

 private:
  void Load();
  bool Save();
  void AnswerLater(Done done, bool success);
  Routine AnswerAfterFrames(Done done, bool success, bool signsIn);

  std::string path;
  Availability availability;
  bool authenticated = false;
  std::map<std::string, Board> boards;
  std::map<std::string, double> achievements;
};

}  // namespace vel
