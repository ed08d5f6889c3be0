/*
 * Plays a games service on this machine: the records live in memory, are loaded once at
 * construction and are written back whole after each accepted change. Reports change the records
 * and the file at once; only the answer is delayed, by a routine started in this object's name.
 * While signed out, reports fail and ended runs are ignored. Ended runs arrive through an event
 * rather than a call.
 */
#include "services/LocalGamesService.h"

#include <algorithm>

#include "platform/Routine.h"
#include "platform/files/Files.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardsManager.h"

namespace vel {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;
constexpr const char* PLAYER_ID = "local-player";

void KeepNewest(std::deque<std::int64_t>& values) {
  while (values.size() > LocalGamesService::RECENT_SCORES) values.pop_front();
}

}  // namespace

LocalGamesService::LocalGamesService(std::string folder, Availability availability)
    : path(std::move(folder) + "/" + FILE_NAME), availability(availability) {
  // Loading comes before listening, so a run cannot be added to records that Load would then
  // replace.
  Load();
  LeaderboardsManager::OnRunScoreSubmitted.Add(this,
                                               [this](std::int64_t score) { OnRunScoreSubmitted(score); });
}

LocalGamesService::~LocalGamesService() {
  // The listener and the waiting routines both use this object, so they must go before it does.
  LeaderboardsManager::OnRunScoreSubmitted.Remove(this);
  Routines::StopOwner(this);
}

// A run the player ended signed out was never told to the service.
void LocalGamesService::OnRunScoreSubmitted(std::int64_t score) {
  if (!authenticated) return;
  kept.runs.push_back(score);
  KeepNewest(kept.runs);
  Save();
}

// The place is one plus the number of kept runs above the newest, so ties share the better place:
// with 50, 90, 70 the newest is second, with 50, 90, 90 it is first.
LeaderboardsScreen LocalGamesService::Leaderboards() const {
  LeaderboardsScreen screen;
  const auto best = kept.boards.find(std::string(GPGSIds::leaderboard_leaderboard_single));
  if (best != kept.boards.end()) screen.best = best->second.best;
  // The total only grows, so the largest value it was sent is the latest.
  const auto total = kept.boards.find(std::string(GPGSIds::leaderboard_leaderboard_total));
  if (total != kept.boards.end()) screen.total = total->second.best;
  const std::deque<std::int64_t>& runs = kept.runs;
  screen.runsKept = static_cast<int>(runs.size());
  if (!runs.empty()) {
    const std::int64_t newest = runs.back();
    screen.lastRunPlace = 1 + static_cast<int>(std::count_if(runs.begin(), runs.end(),
                                                             [newest](auto run) { return run > newest; }));
  }
  return screen;
}

std::string LocalGamesService::PlayerId() const { return authenticated ? PLAYER_ID : ""; }

Routine LocalGamesService::AnswerAfterFrames(Done done, bool success, bool signsIn) {
  for (int i = 0; i < ANSWER_FRAMES; ++i) co_await NextFrame{};
  // Set before done, so the callback already sees the new sign-in state; answers to reports leave
  // it alone.
  if (signsIn) authenticated = success;
  done(success);
}

void LocalGamesService::AnswerLater(Done done, bool success) {
  Routines::Start(this, AnswerAfterFrames(std::move(done), success, false));
}

void LocalGamesService::Authenticate(Done done) {
  Routines::Start(this, AnswerAfterFrames(std::move(done), availability == Availability::ONLINE, true));
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& boardId, Done done) {
  if (!authenticated) {
    AnswerLater(std::move(done), false);
    return;
  }
  Board& board = kept.boards[boardId];
  // A new board starts at 0, so a score below that does not become its best, though it still joins
  // the recent ones.
  board.best = std::max(board.best, score);
  board.recent.push_back(score);
  KeepNewest(board.recent);
  AnswerLater(std::move(done), Save());
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress, Done done) {
  if (!authenticated) {
    AnswerLater(std::move(done), false);
    return;
  }
  double& held = kept.achievements[achievementId];
  // Progress never falls: 30 reported after 50 leaves 50.
  held = std::max(held, progress);
  AnswerLater(std::move(done), Save());
}

void LocalGamesService::Load() {
  const files::ReadResult read = files::ReadWholeFile(path, MAX_FILE_BYTES);
  // No file yet is a normal start with empty records; any other failed read counts as damage.
  if (read.status == files::ReadResult::Status::MISSING) return;
  GamesServiceFileRead file;
  if (read.status == files::ReadResult::Status::OK) {
    file = ReadGamesServiceFile(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), RECENT_SCORES);
  } else {
    file.damaged = true;
  }
  kept = std::move(file.records);
  if (!file.damaged) return;
  // What cannot be read is moved aside, not overwritten; what could be read is written afresh.
  if (files::RenameFile(path, path + ".damaged").Ok()) Save();
}

// False means the write failed; the records stay in memory, and the next save writes them all
// again.
bool LocalGamesService::Save() {
  const std::string text = WriteGamesServiceFile(kept);
  return files::WriteFileAtomically(
             path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))
      .Ok();
}

}  // namespace vel
