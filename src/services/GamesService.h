#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vel {

// The games service the player signs in to: sign-in, leaderboards,
// achievements and the service's own screens. Answers come back later, on the
// main thread, each callback once.
class GamesService {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~GamesService() = default;

  virtual bool IsAuthenticated() const = 0;
  // Empty when no valid player is signed in.
  virtual std::string PlayerId() const = 0;
  virtual void Authenticate(Done done) = 0;
  virtual void SignOut() = 0;
  virtual void ReportScore(std::int64_t score, const std::string& boardId, Done done) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace vel
