/*
 * Boots the game with a local games service behind its managers and follows sign-in, leaderboard
 * scores and achievements from a manager call to the service, the saved data and the analytics
 * log. The service answers some frames after it is asked, so tests run frames between a request
 * and its check. The first start signs in by itself and later ones wait for the player, which is
 * why several tests boot twice. The last test uses the service alone and ticks its routines by
 * hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "../support/BootedGame.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "platform/ui/Canvas.h"
#include "services/AchievementsManager.h"
#include "services/GPGSIds.h"
#include "services/HardwareManager.h"
#include "services/LeaderboardsManager.h"
#include "services/LocalGamesService.h"
#include "services/SocialManager.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"

namespace vel {
namespace {

class GamesServicesTest : public test::BootedGame {
 protected:
  static SocialManager& Social() { return SocialManager::Instance(); }
  static LeaderboardsManager& Boards() { return LeaderboardsManager::Instance(); }
  // The cast is unchecked and holds only while the game runs on the local service.
  static LocalGamesService& Service() { return static_cast<LocalGamesService&>(*SocialManager::Games()); }
  // Boots a later start and signs in with the button, as a player would.
  void BootSignedIn() {
    Boot();
    Boot();
    Social().GooglePlayGamesLogIn();
    // In a helper, a failed ASSERT leaves only the helper; the calling test would carry on signed
    // out.
    ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 1));
  }
};

TEST_F(GamesServicesTest, OnlyTheFirstStartSignsInByItselfAndTheAnswerComesFramesLater) {
  int succeeded = 0;
  SocialManager::OnGooglePlayGamesLogInSuccess.Add(this, [&] { ++succeeded; });
  // The game is built by hand here instead of through Boot(), so that the frames can be halted
  // between the sign-in request and its answer.
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = folder.path;
  device = std::make_unique<HeadlessDevice>();
  game = std::make_unique<Game>(settings, *device);
  // This state is set while a sign-in waits for its answer, which is the moment the next check
  // needs.
  ASSERT_TRUE(RunUntil([] { return SocialManager::Instance().managerStates[1]; }, 30));
  EXPECT_FALSE(Social().IsLoggedInToGooglePlay()) << "asked, not yet answered";
  ASSERT_TRUE(RunUntil([] { return SocialManager::Instance().IsLoggedInToGooglePlay(); }, 1));
  EXPECT_EQ(1, succeeded);
  EXPECT_TRUE(DataManager::Instance().GetGooglePlayGamesFirstLogInDisplayed());
  EXPECT_TRUE(DataManager::Instance().GetGooglePlayGamesGamesLoggedIn());
  Frames(60);
  // Saved so that the next start finds the first sign-in on record and does not ask by itself
  // again.
  DataManager::Instance().SaveAllData();

  Boot();
  Frames(60);
  EXPECT_FALSE(Social().IsLoggedInToGooglePlay()) << "a later start waits for the player";
  EXPECT_EQ(1, succeeded);
  SocialManager::OnGooglePlayGamesLogInSuccess.Remove(this);
}

TEST_F(GamesServicesTest, SaveAllRecordsTheSignInStateOfNowNotOfTheLastStart) {
  const std::string key = "settingsGooglePlayLoggedIn";
  Boot();
  ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 30));
  DataManager::Instance().SaveAllData();
  EXPECT_TRUE(StorageManager::Instance().LoadBool(key));

  // Storage holds true from the first start. This start never signs in, so saving must replace
  // that value with false instead of carrying it over.
  Boot();
  Frames(60);
  ASSERT_FALSE(Social().IsLoggedInToGooglePlay()) << "a later start waits for the player";
  DataManager::Instance().SaveAllData();
  EXPECT_FALSE(DataManager::Instance().GetGooglePlayGamesGamesLoggedIn());
  EXPECT_FALSE(StorageManager::Instance().LoadBool(key));
}

TEST_F(GamesServicesTest, AnOfflineServiceRefusesTheSignInAndTheLabelSaysSignIn) {
  int failed = 0;
  SocialManager::OnGooglePlayGamesLogInFailed.Add(this, [&] { ++failed; });
  GameSettings offline;
  offline.gamesServiceOffline = true;
  Boot(offline);
  Frames(10);
  SocialManager::OnGooglePlayGamesLogInFailed.Remove(this);
  EXPECT_EQ(1, failed);
  EXPECT_FALSE(Social().IsLoggedInToGooglePlay());
  // The refusal must also clear the waiting state, or the sign-in would still seem to be under
  // way.
  EXPECT_FALSE(Social().managerStates[1]);
  EXPECT_FALSE(DataManager::Instance().GetGooglePlayGamesGamesLoggedIn());
  SceneObject& button = SceneObject::Create("sign-in");
  Text& label = button.AddComponent<Text>();
  // Handing over the label also fills in its text at once, from the current sign-in state.
  Social().SetSignInLabel(&label);
  EXPECT_EQ(LocalizationManager::Instance().Get(text_keys::SIGN_IN), label.text);
}

TEST_F(GamesServicesTest, SigningOutRecordsItAndTheLabelFollows) {
  BootSignedIn();
  SceneObject& button = SceneObject::Create("sign-in");
  Text& label = button.AddComponent<Text>();
  Social().SetSignInLabel(&label);
  EXPECT_EQ(LocalizationManager::Instance().Get(text_keys::SIGN_OUT), label.text);
  Social().GooglePlayGamesLogOut();
  EXPECT_FALSE(Social().IsLoggedInToGooglePlay());
  EXPECT_FALSE(DataManager::Instance().GetGooglePlayGamesGamesLoggedIn());
  // The label was set only once, before signing out, so the manager itself must have changed the
  // text.
  EXPECT_EQ(LocalizationManager::Instance().Get(text_keys::SIGN_IN), label.text);
}

struct BoardCase {
  const char* name;
  LEADERBOARD_ID board;
  // The score held before the run, the run's own score, and the score expected afterwards.
  std::int64_t held, run, stored;
  bool sent;
};

class LeaderboardScoreTest : public GamesServicesTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(LeaderboardScoreTest, KeepsTheBestOrTheTotalAndSendsTheNewValue) {
  const BoardCase& c = GetParam();
  BootSignedIn();
  // Set in memory only. Storage stays empty for this board, so LoadLong gives 0 when the run
  // brings nothing new to save.
  Boards().leaderboards[static_cast<std::size_t>(Boards().GetLeaderboardIndexById(c.board))].score = c.held;
  analytics->sent.clear();
  Boards().SaveAndSendScore(c.board, c.run);
  Frames(10);
  const std::string id = std::to_string(static_cast<int>(c.board));
  EXPECT_EQ(c.stored, Boards().GetLeaderboardById(c.board)->score);
  EXPECT_EQ(c.sent ? c.stored : 0, StorageManager::Instance().LoadLong("leaderboard_" + id));
  const std::string googlePlayId = Boards().GetLeaderboardById(c.board)->GooglePlayId;
  EXPECT_EQ(c.sent ? 1u : 0u, Service().Boards().count(googlePlayId));
  if (c.sent) {
    EXPECT_EQ(c.stored, Service().Boards().at(googlePlayId).best);
    ASSERT_EQ(1, analytics->Count("Leaderboards_Send_Score"));
    EXPECT_EQ((std::map<std::string, std::string>{{"Leaderboard", id}, {"Score", std::to_string(c.stored)}}),
              analytics->sent.back().parameters);
  } else {
    EXPECT_EQ(0, analytics->Count("Leaderboards_Send_Score"));
  }
  // After the answer the manager must no longer be waiting, whether or not a score was sent.
  EXPECT_FALSE(Boards().managerStates[1]);
}

// The single board keeps the higher score, so 121 replaces 120 but an equal 120 sends nothing. The
// total adds each run, 500 + 37 = 537. A run of zero changes neither board and is not sent.
INSTANTIATE_TEST_SUITE_P(
    Boards, LeaderboardScoreTest,
    ::testing::Values(BoardCase{"SingleHeldEqual", LEADERBOARD_ID::GAME_MODE_1_SINGLE, 120, 120, 120, false},
                      BoardCase{"SingleBeaten", LEADERBOARD_ID::GAME_MODE_1_SINGLE, 120, 121, 121, true},
                      BoardCase{"TotalAdds", LEADERBOARD_ID::GAME_MODE_1_TOTAL, 500, 37, 537, true},
                      BoardCase{"ZeroRunSingle", LEADERBOARD_ID::GAME_MODE_1_SINGLE, 0, 0, 0, false},
                      BoardCase{"ZeroRunTotal", LEADERBOARD_ID::GAME_MODE_1_TOTAL, 500, 0, 500, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GamesServicesTest, SignedOutTheValuesStayLocalAndTheButtonsSignInInstead) {
  Boot();
  Boot();
  analytics->sent.clear();
  int screens = 0;
  LocalGamesService::OnLeaderboardsScreenRequested.Add(this, [&](const LeaderboardsScreen&) { ++screens; });
  LocalGamesService::OnAchievementsScreenRequested.Add(this, [&] { ++screens; });
  // Both boards start at 0, so the best score and the total are both 42 after this one run.
  Boards().SubmitRunScore(42);
  EXPECT_EQ(42, Boards().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE)->score);
  EXPECT_EQ(42, Boards().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL)->score);
  EXPECT_TRUE(Service().Boards().empty());
  // Signed out, the button starts a sign-in instead of opening the screen, and neither logs the
  // show event nor opens the screen once the answer arrives. Only the second press does both.
  Boards().ShowLeaderboards();
  EXPECT_TRUE(Social().managerStates[1]) << "a sign-in started";
  Frames(10);
  EXPECT_TRUE(Social().IsLoggedInToGooglePlay());
  EXPECT_EQ(0, screens) << "the screen waits for the next press";
  EXPECT_EQ(0, analytics->Count("Leaderboards_Show"));
  Boards().ShowLeaderboards();
  AchievementsManager::Instance().ShowAchievements();
  EXPECT_EQ(2, screens);
  EXPECT_EQ(1, analytics->Count("Leaderboards_Show"));
  EXPECT_EQ(1, analytics->Count("Achievements_Show"));
  LocalGamesService::OnLeaderboardsScreenRequested.Remove(this);
  LocalGamesService::OnAchievementsScreenRequested.Remove(this);
}

TEST_F(GamesServicesTest, AchievementProgressOnlyRisesAndIsStoredOnGoingToTheBackground) {
  BootSignedIn();
  AchievementsManager& achievements = AchievementsManager::Instance();
  const std::string id = achievements.achievements[0].GooglePlayId;
  achievements.SetAchievementProgress(ACHIEVEMENT::SCORE_10, 37.5f);
  Frames(10);
  EXPECT_EQ(37.5f, achievements.GetAchievementById(ACHIEVEMENT::SCORE_10)->progress);
  EXPECT_EQ(37.5, Service().Achievements().at(id));
  // An equal value and a lower one are both ignored, so the count of updates stays at one.
  for (float lower : {37.5f, 10.0f}) {
    achievements.SetAchievementProgress(ACHIEVEMENT::SCORE_10, lower);
    Frames(10);
  }
  EXPECT_EQ(1, analytics->Count("Achievement_Updated"));
  achievements.CompleteAchievement(ACHIEVEMENT::SCORE_10);
  achievements.SetAchievementProgress(ACHIEVEMENT::SCORE_20, 50.0f);
  Frames(10);
  EXPECT_EQ((std::map<std::string, std::string>{{"Achievement", "1"}, {"Progress", "100"}}),
            analytics->sent.back().parameters);
  EXPECT_EQ(2, analytics->Count("Achievement_Updated"));

  // The progress has changed in memory but is not yet stored; going to the background is what
  // writes it, and the next start reads it back.
  EXPECT_EQ(0.0f, StorageManager::Instance().LoadFloat("achievement_1"));
  device->Push({InputEvent::Kind::BACKGROUND});
  Frames(1);
  EXPECT_EQ(100.0f, StorageManager::Instance().LoadFloat("achievement_1"));
  Boot();
  EXPECT_EQ(100.0f, AchievementsManager::Instance().GetAchievementById(ACHIEVEMENT::SCORE_10)->progress);
}

TEST(LocalGamesServiceTest, KeepsItsBoardsInItsOwnFileAndMovesADamagedOneAside) {
  // There is no booted game here, so the engine's shared state is reset by hand before the service
  // uses it.
  test::ResetEngineState();
  test::TemporaryFolder folder;
  {
    LocalGamesService service(folder.path, LocalGamesService::Availability::ONLINE);
    bool answered = false;
    service.Authenticate([&](bool ok) { answered = ok; });
    // The answer comes through the routines, so the frame count and the ticks are moved on by
    // exactly the service's own delay.
    for (int i = 0; i < LocalGamesService::ANSWER_FRAMES; ++i) {
      ++Time::frameCount;
      Routines::Tick(1.0 / 60, 1.0 / 60);
    }
    ASSERT_TRUE(answered);
    // Scores from 10 to 250 in steps of 10. The oldest drop out of the recent list, so the first
    // one left is 60, while the best stays 250.
    for (std::int64_t score = 1; score <= 25; ++score) service.ReportScore(score * 10, "board", [](bool) {});
    service.ReportProgress("badge", 40, [](bool) {});
  }
  // Made only after the first service has gone out of scope, so these values can come only from
  // the file.
  LocalGamesService reloaded(folder.path, LocalGamesService::Availability::ONLINE);
  ASSERT_EQ(1u, reloaded.Boards().count("board"));
  EXPECT_EQ(250, reloaded.Boards().at("board").best);
  EXPECT_EQ(LocalGamesService::RECENT_SCORES, reloaded.Boards().at("board").recent.size());
  EXPECT_EQ(60, reloaded.Boards().at("board").recent.front());
  EXPECT_EQ(40.0, reloaded.Achievements().at("badge"));

  const std::string file = folder.File(LocalGamesService::FILE_NAME);
  // Opening the stream for writing empties the file first, so it then holds nothing but this
  // broken text.
  std::ofstream(file) << "{\"boards\": [[[";
  LocalGamesService damaged(folder.path, LocalGamesService::Availability::ONLINE);
  EXPECT_TRUE(damaged.Boards().empty());
  std::ifstream aside(file + ".damaged");
  EXPECT_EQ("{\"boards\": [[[", std::string(std::istreambuf_iterator<char>(aside), {}));
  // Drops routines that are still waiting, so that none runs on into another test.
  Routines::Reset();
}

}  // namespace
}  // namespace vel
