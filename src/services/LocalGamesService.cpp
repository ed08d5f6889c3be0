/*
 * Answers the games service calls from a JSON file in the given folder, mirrored in memory as
 * boards, achievements and runs. The constructor loads the file and starts listening for finished
 * runs, and each accepted change is written back at once through Save. Requests that take a Done
 * callback are answered by a routine some frames later, not inside the call. Scores, progress and
 * runs are accepted only while authenticated is set, which a successful Authenticate does and
 * SignOut undoes.
 */
#include "services/LocalGamesService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Routine.h"
#include "platform/files/Files.h"
#include "platform/net/JsonText.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardsManager.h"

namespace vel {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;
constexpr int MAX_FILE_DEPTH = 8;
constexpr const char* PLAYER_ID = "local-player";

void KeepNewest(std::deque<std::int64_t>& values) {
  while (values.size() > LocalGamesService::RECENT_SCORES) values.pop_front();
}

}  // namespace

LocalGamesService::LocalGamesService(std::string folder, Availability availability)
    : path(std::move(folder) + "/" + FILE_NAME), availability(availability) {
  Load();
  LeaderboardsManager::OnRunScoreSubmitted.Add(this,
                                               [this](std::int64_t score) { OnRunScoreSubmitted(score); });
}

// The listener and the waiting routines both refer to this object, so neither may outlive it.
LocalGamesService::~LocalGamesService() {
  LeaderboardsManager::OnRunScoreSubmitted.Remove(this);
  Routines::StopOwner(this);
}

// A run the player ended signed out was never told to the service.
void LocalGamesService::OnRunScoreSubmitted(std::int64_t score) {
  if (!authenticated) return;
  runs.push_back(score);
  KeepNewest(runs);
  Save();
}

LeaderboardsScreen LocalGamesService::Leaderboards() const {
  LeaderboardsScreen screen;
  const auto best = boards.find(std::string(GPGSIds::leaderboard_leaderboard_single));
  if (best != boards.end()) screen.best = best->second.best;
  // The total only grows, so the largest value it was sent is the latest.
  const auto total = boards.find(std::string(GPGSIds::leaderboard_leaderboard_total));
  if (total != boards.end()) screen.total = total->second.best;
  screen.runsKept = static_cast<int>(runs.size());
  // The place is one more than the number of kept runs strictly above the newest. With runs 300,
  // 500, 400 only 500 beats 400, so the place is 2; a newest run that ties with the best gets 1.
  if (!runs.empty()) {
    const std::int64_t newest = runs.back();
    screen.lastRunPlace = 1 + static_cast<int>(std::count_if(runs.begin(), runs.end(),
                                                             [newest](auto run) { return run > newest; }));
  }
  return screen;
}

std::string LocalGamesService::PlayerId() const { return authenticated ? PLAYER_ID : ""; }

// The callback is taken by value because it must survive the waits between frames. The outcome is
// fixed when the request is made, but a sign-in changes the flag only here, just before the
// callback, which therefore already sees the new state.
Routine LocalGamesService::AnswerAfterFrames(Done done, bool success, bool signsIn) {
  for (int i = 0; i < ANSWER_FRAMES; ++i) co_await NextFrame{};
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
  // The first score for an id creates its board. A score below the best still joins the recent
  // list: with a best of 900, reporting 700 leaves 900 and appends 700.
  Board& board = boards[boardId];
  board.best = std::max(board.best, score);
  board.recent.push_back(score);
  KeepNewest(board.recent);
  // Save runs now, as the argument is evaluated, and only its result waits for the later frames.
  // If writing fails the callback gets false, yet the value stays in memory and is part of the
  // next save.
  AnswerLater(std::move(done), Save());
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress, Done done) {
  if (!authenticated) {
    AnswerLater(std::move(done), false);
    return;
  }
  double& kept = achievements[achievementId];
  // Progress never falls: reporting 40 after 60 keeps 60.
  kept = std::max(kept, progress);
  AnswerLater(std::move(done), Save());
}

// A missing file leaves everything empty. A failed read, text that does not parse and a root that
// is not an object are all handled as damage. Inside a readable file each entry is checked on its
// own, so one of the wrong type is skipped and the rest survive.
void LocalGamesService::Load() {
  const files::ReadResult read = files::ReadWholeFile(path, MAX_FILE_BYTES);
  if (read.status == files::ReadResult::Status::MISSING) return;
  const std::string text(read.bytes.begin(), read.bytes.end());
  const auto value = read.status == files::ReadResult::Status::OK ? ParseJsonText(text, MAX_FILE_DEPTH)
                                                                  : std::optional<nlohmann::json>();
  if (!value || !value->is_object()) {
    // What cannot be read is moved aside, not overwritten: the next save starts a fresh file.
    std::string ignored;
    files::RenameFile(path, path + ".damaged", ignored);
    return;
  }
  if (const auto found = value->find("boards"); found != value->end() && found->is_object()) {
    for (const auto& [id, entry] : found->items()) {
      if (!entry.is_object()) continue;
      Board board;
      if (const auto best = entry.find("best"); best != entry.end() && best->is_number_integer())
        board.best = best->get<std::int64_t>();
      if (const auto recent = entry.find("recent"); recent != entry.end() && recent->is_array()) {
        for (const auto& score : *recent) {
          if (score.is_number_integer()) board.recent.push_back(score.get<std::int64_t>());
        }
        // A longer list in the file is cut to the same limit as in play: of 25 values the first 5,
        // the oldest, go.
        KeepNewest(board.recent);
      }
      boards[id] = std::move(board);
    }
  }
  if (const auto found = value->find("runs"); found != value->end() && found->is_array()) {
    for (const auto& score : *found) {
      if (score.is_number_integer()) runs.push_back(score.get<std::int64_t>());
    }
    KeepNewest(runs);
  }
  if (const auto found = value->find("achievements"); found != value->end() && found->is_object()) {
    for (const auto& [id, progress] : found->items()) {
      if (progress.is_number()) achievements[id] = progress.get<double>();
    }
  }
}

// Writes the whole state each time, not just the change, and returns whether the write succeeded.
bool LocalGamesService::Save() {
  nlohmann::json file = {
      {"boards", nlohmann::json::object()}, {"achievements", achievements}, {"runs", runs}};
  for (const auto& [id, board] : boards)
    file["boards"][id] = {{"best", board.best}, {"recent", board.recent}};
  // With the replace handler, an id holding invalid UTF-8 gets a replacement character; the
  // default handler would throw here.
  const std::string text = file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::string error;
  return files::WriteFileAtomically(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace vel
