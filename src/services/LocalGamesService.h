#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/Event.h"
#include "platform/Routine.h"
#include "services/GamesService.h"
#include "services/GamesServiceFile.h"

namespace vel {

// What our leaderboard screen shows: the two boards as the service holds them
// and where the newest run it was told of stands among the runs it keeps.
struct LeaderboardsScreen {
  std::int64_t best = 0;
  std::int64_t total = 0;
  // 1 for the best of the kept runs; 0 when none is kept.
  int lastRunPlace = 0;
  int runsKept = 0;
};

// The games service of this desktop: a stand-in of our own that keeps the
// boards and the achievements in a file of its own in the data folder,
// written atomically. Sign-in answers a few frames after it is asked, as a
// real service would, and fails when the service is switched off.
class LocalGamesService : public GamesService {
 public:
  enum class Availability { ONLINE, OFFLINE };
  static constexpr const char* FILE_NAME = "gamesservice.json";
  static constexpr int ANSWER_FRAMES = 3;
  // Values kept per board and runs kept, newest last.
  static constexpr std::size_t RECENT_SCORES = 20;

  using Board = GamesServiceBoard;

  // The screens are drawn by the UI, which listens for these.
  static inline Event<const LeaderboardsScreen&> OnLeaderboardsScreenRequested;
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
  void ShowLeaderboards() override { OnLeaderboardsScreenRequested.Raise(Leaderboards()); }
  void ShowAchievements() override { OnAchievementsScreenRequested.Raise(); }

  const std::map<std::string, Board>& Boards() const { return kept.boards; }
  const std::map<std::string, double>& Achievements() const { return kept.achievements; }
  // The scores of the runs that ended while the player was signed in, newest last.
  const std::deque<std::int64_t>& Runs() const { return kept.runs; }
  LeaderboardsScreen Leaderboards() const;

 private:
  void OnRunScoreSubmitted(std::int64_t score);
  void Load();
  bool Save();
  void AnswerLater(Done done, bool success);
  Routine AnswerAfterFrames(Done done, bool success, bool signsIn);

  std::string path;
  Availability availability;
  bool authenticated = false;
  GamesServiceRecords kept;
};

}  // namespace vel
