/*
 * Boots the game and works the consent popup, the cross-promotion panel and the games service's
 * screens, pressing buttons by handler name and reading the visible objects and labels back. A
 * further Boot in the same test stands for a later start, which finds what the earlier one saved.
 * The consent popup covers the menu at the first start, so tests that need the menu answer it
 * first. Where a test compares the analytics events exactly, it clears them just before the step
 * it is about.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../marketing/CrosspromoFixture.h"
#include "../support/BootedGame.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "platform/os/Links.h"
#include "services/AdConsentManager.h"
#include "services/LeaderboardsManager.h"
#include "services/SocialManager.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"

namespace vel {
namespace {

UIManager& Ui() { return UIManager::Instance(); }
bool Shows(const SceneObject* object) { return object && object->ActiveInHierarchy(); }
// A missing label reads as a marker text, so a comparison with the expected words fails instead of
// dereferencing null.
std::string Reads(const Text* label) { return label ? label->text : "<none>"; }

struct ConsentCase {
  const char* name;
  std::vector<const char*> choices;  // pressed before OK
  const char* event;
  // The targeted-ads setting expected after OK; with no choice pressed it is true.
  bool targeted;
};

class ConsentPopupTest : public test::BootedGame, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentPopupTest, TheChoiceConfirmedIsLoggedStoredAndTheMenuGivenBack) {
  Boot();
  ASSERT_TRUE(Shows(Ui().adConsent.root));
  EXPECT_FALSE(Press("MainMenuPlayClicked")) << "the popup covers the menu";
  // Cleared so that the single event counted below covers the choices and OK together: a choice
  // that logged something by itself would fail the test.
  analytics->sent.clear();
  for (const char* choice : GetParam().choices) ASSERT_TRUE(Press(choice)) << choice;
  ASSERT_TRUE(Press("AdConsentOkClicked"));
  EXPECT_FALSE(Shows(Ui().adConsent.root));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, GameState::Current());
  EXPECT_EQ(1, analytics->Count(GetParam().event));
  EXPECT_EQ(1u, analytics->sent.size()) << "only the consent event";
  EXPECT_EQ(GetParam().targeted, DataManager::Instance().GetSettingsTargetedAdsEnabled());
  EXPECT_TRUE(StorageManager::Instance().LoadBool(save_keys::PLAYER_HAS_ACCEPTED_TERMS));
  // The same press failed while the popup stood, so its success shows that the menu is uncovered.
  EXPECT_TRUE(Press("MainMenuPlayClicked"));
}

// The event's name carries both answers, whether the policy was opened and whether targeted ads
// are on, and the two cases differ in both.
INSTANTIATE_TEST_SUITE_P(
    Choices, ConsentPopupTest,
    ::testing::Values(ConsentCase{"OkAlone", {}, "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On", true},
                      ConsentCase{"NoThenPolicy",
                                  {"AdConsentNoClicked", "AdConsentPrivacyPolicyClicked"},
                                  "Consent_PrivacyPolicy_Opened_Targeted_Ads_Off",
                                  false}),
    [](const auto& p) { return std::string(p.param.name); });

// The popup's privacy link on a desktop that opens the page, or refuses it.
class ConsentPolicyLinkTest : public test::BootedGame, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsentPolicyLinkTest, OpensThePageOrSaysItCouldNotAndThePopupStays) {
  const bool opens = GetParam();
  // The opener's answer stands for the desktop's: true for an opened page, false for a refusal. It
  // notes the address either way, so the check on the opened links is the same for both.
  Links::UseOpener([this, opens](const std::string& url) {
    opened.push_back(url);
    return opens;
  });
  Boot();
  ::testing::internal::CaptureStderr();
  // The capture starts after Boot, so the errors searched below come from this press and not from
  // the start.
  ASSERT_TRUE(Press("AdConsentPrivacyPolicyClicked"));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  const std::string url(GameConfig::DEVELOPER_PRIVACY_POLICY_URL);
  EXPECT_EQ(std::vector<std::string>{url}, opened);
  const std::string said = Ui().message.Showing() ? Ui().message.label->text : "";
  // A refusal has to show the message and put the address in the error output; an opened page has
  // to do neither.
  EXPECT_EQ(opens ? "" : "Could not open the web page", said);
  EXPECT_EQ(!opens, errors.find(url) != std::string::npos) << errors;
  EXPECT_TRUE(Shows(Ui().adConsent.root)) << "the choice is still to be confirmed";
  EXPECT_TRUE(AdConsentManager::Instance().clickedPrivacyPolicy);
}

INSTANTIATE_TEST_SUITE_P(Desktop, ConsentPolicyLinkTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Opens" : "Refuses"; });

class ConsentPopupRoadTest : public test::BootedGame {};

TEST_F(ConsentPopupRoadTest, OnlyOkTakesItAwayAndOnceConfirmedItNeverComesBack) {
  Boot();
  // Looks the instance up at each use, so no pointer is carried over from one Boot to the next.
  const auto consent = [] { return &AdConsentManager::Instance(); };
  ASSERT_TRUE(Press("AdConsentNoClicked"));
  EXPECT_FALSE(Shows(consent()->targetedAdsYesCheckmark));
  EXPECT_TRUE(Shows(consent()->targetedAdsNoCheckmark));
  Back();
  EXPECT_TRUE(Shows(Ui().adConsent.root));
  EXPECT_FALSE(Shows(Ui().exitQuestion.window)) << "the back button does not reach the menu under it";
  // Quitting without confirming asks again at the next start.
  Boot();
  ASSERT_TRUE(Shows(Ui().adConsent.root));
  EXPECT_TRUE(Shows(consent()->targetedAdsYesCheckmark)) << "each start begins at the allowed choice";
  // Enter arrives as a device event, so frames have to run before its effect can be checked.
  device->Push({InputEvent::Kind::SUBMIT});
  Frames(2);
  EXPECT_FALSE(Shows(Ui().adConsent.root)) << "Enter answers the popup, not the Play under it";
  EXPECT_EQ(GAMESTATE::MAIN_MENU, GameState::Current());
  Boot();
  EXPECT_FALSE(Shows(Ui().adConsent.root));
}

// Once the first start's popup can be read, the back button there quits the
// game, as in the consent state.
TEST_F(ConsentPopupRoadTest, TheBackButtonOnThePopupQuitsTheGame) {
  Boot();
  Back();
  EXPECT_FALSE(Application::quitRequested) << "not while the start-up cover still fades over it";
  // Gives the start-up cover time to fade. The same back press that did nothing before then quits
  // at once, without the exit question.
  Frames(60);
  ASSERT_TRUE(Shows(Ui().adConsent.root));
  analytics->sent.clear();
  Back();
  EXPECT_TRUE(Application::quitRequested);
  EXPECT_EQ(std::vector<std::string>{"Quit_Game"}, analytics->Names());
  EXPECT_FALSE(Shows(Ui().exitQuestion.window));
}

enum class Closing { CLOSE_BUTTON, BACK_BUTTON };

class CrosspromoMenuTest : public test::CrosspromoFixture, public ::testing::WithParamInterface<Closing> {};

TEST_P(CrosspromoMenuTest, ThePanelShowsTheAdvertSizedOverTheMenuOpensTheStoreAndCloses) {
  SetGoodService("/ads/", "/ad.png");
  BootWithService("/ads/");
  ASSERT_TRUE(Press("AdConsentOkClicked"));
  ASSERT_TRUE(RunUntilFetchEnds(5));
  EXPECT_FALSE(Shows(Ui().crosspromo.root)) << "never on the first start";
  // The consent was confirmed in the first start, so in this one the panel is what covers the
  // menu.
  BootWithService("/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(5));
  // One more frame after the fetch has ended lets the panel come up.
  Frames(1);
  ASSERT_TRUE(Shows(Ui().crosspromo.root));
  // The picture is 40 x 20 on a canvas that matches the screen's width.
  const CanvasRect canvas = Ui().canvasMainConfig->canvasRectTransform->Rect();
  // The picture takes 85 % of the canvas's width and keeps its 2:1 shape, both sides rounded down:
  // on a canvas 540 wide that is 459 by 229, from 229.5.
  const float width = std::floor(0.85f * canvas.width);
  EXPECT_EQ(glm::vec2(width, std::floor(width / 2.0f)), Ui().crosspromo.imageRect->sizeDelta);
  EXPECT_FALSE(Press("MainMenuPlayClicked")) << "the panel covers the menu";

  ASSERT_TRUE(Press("CrosspromoMenuAdClicked"));
  // Asserted rather than expected, because the next line reads the first element, which an empty
  // list does not have.
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(std::string("https://play.google.com/store/apps/details?id=") + PROMOTED_APP, opened[0]);
  EXPECT_TRUE(Shows(Ui().crosspromo.root)) << "a click leaves the panel open";
  // Drops the events up to the advert's click, so the list checked below holds what closing sent.
  // Both ways of closing have to send the same single event.
  analytics->sent.clear();
  if (GetParam() == Closing::CLOSE_BUTTON) {
    ASSERT_TRUE(Press("CrosspromoMenuCloseClicked"));
  } else {
    Back();
  }
  EXPECT_FALSE(Shows(Ui().crosspromo.root));
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(Shows(Ui().exitQuestion.window));
  EXPECT_EQ(std::vector<std::string>{"Crosspromo_Ad_Close"}, analytics->Names());
  EXPECT_TRUE(Press("MainMenuPlayClicked"));
}

INSTANTIATE_TEST_SUITE_P(Ways, CrosspromoMenuTest,
                         ::testing::Values(Closing::CLOSE_BUTTON, Closing::BACK_BUTTON), [](const auto& p) {
                           return p.param == Closing::CLOSE_BUTTON ? "CloseButton" : "BackButton";
                         });

class GamesServiceScreensTest : public test::BootedGame {
 protected:
  static SocialManager& Social() { return SocialManager::Instance(); }
  // A later start, consent given, signed in with the main menu's button.
  void BootSignedIn() {
    // The first start is there to answer the consent popup. The second comes up without it, so the
    // main menu's button can be pressed; the sign-in ends some time after the press, hence the
    // wait.
    Boot();
    Press("AdConsentOkClicked");
    Boot();
    ASSERT_TRUE(Press("MainMenuSocialClicked"));
    ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 1));
  }
  void EndRuns(const std::vector<std::int64_t>& scores) {
    for (std::int64_t score : scores) {
      LeaderboardsManager::Instance().SubmitRunScore(score);
      // Frames pass after each score so that it is dealt with before the next is submitted. The
      // last score in the list is thus the newest run.
      Frames(5);
    }
  }
};

struct PlaceCase {
  const char* name;
  // Scores in the order they are submitted, oldest first.
  std::vector<std::int64_t> runs;
  const char* best;
  const char* total;
  const char* place;
};

class LeaderboardsScreenTest : public GamesServiceScreensTest,
                               public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LeaderboardsScreenTest, ShowsTheBoardsAndTheNewestRunsPlace) {
  BootSignedIn();
  EndRuns(GetParam().runs);
  // Called directly rather than pressed, so the screen opens while the game is still at the main
  // menu.
  Ui().GameEndMenuLeaderboardsClicked();
  ASSERT_TRUE(Shows(Ui().leaderboards.root));
  EXPECT_EQ(GetParam().best, Reads(Ui().leaderboards.bestLabel));
  EXPECT_EQ(GetParam().total, Reads(Ui().leaderboards.totalLabel));
  EXPECT_EQ(GetParam().place, Reads(Ui().leaderboards.placeLabel));
}

// Each score beats the ones before it, so the newest run is also the best.
std::vector<std::int64_t> OneTo(int n) {
  std::vector<std::int64_t> runs;
  for (int i = 1; i <= n; ++i) runs.push_back(i);
  return runs;
}

// The place ranks the newest run among the last twenty at most, while best and total count all the
// runs. After 30, 50 and 40 the last run is beaten by the 50 alone, so it is second of three.
// After the scores 1 to 25 the total is 25 * 26 / 2 = 325, yet the place is given out of 20.
INSTANTIATE_TEST_SUITE_P(
    Runs, LeaderboardsScreenTest,
    ::testing::Values(PlaceCase{"NoRuns", {}, "0", "0", "No runs yet"},
                      PlaceCase{"SecondOfThree", {30, 50, 40}, "50", "120", "Last run: #2 of your last 3"},
                      PlaceCase{"WorstOfTwo", {121, 120}, "121", "241", "Last run: #2 of your last 2"},
                      PlaceCase{"BestOfTheLastTwenty", OneTo(25), "25", "325",
                                "Last run: #1 of your last 20"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GamesServiceScreensTest, RunsSignedOutAreNotKeptAndTheKeptOnesOutliveARestart) {
  BootSignedIn();
  EndRuns({500});
  // Pressed while signed in, the same button signs out.
  ASSERT_TRUE(Press("MainMenuSocialClicked"));
  EXPECT_EQ("Sign in", Reads(Ui().signIn.label));
  EndRuns({37});
  Boot();
  // The player had signed out before the restart, so the new start has to be signed in by hand.
  ASSERT_TRUE(Press("MainMenuSocialClicked"));
  ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 1));
  EXPECT_EQ("Sign out", Reads(Ui().signIn.label));
  Ui().GameEndMenuLeaderboardsClicked();
  EXPECT_EQ("500", Reads(Ui().leaderboards.totalLabel)) << "the service holds what it was sent";
  EXPECT_EQ("Last run: #1 of your last 1", Reads(Ui().leaderboards.placeLabel));
  // The game's own board counts the signed-out run too, 500 + 37 = 537, while the screen above
  // shows the 500 that the service was sent.
  EXPECT_EQ(537,
            LeaderboardsManager::Instance().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL)->score);
  Back();
  EXPECT_FALSE(Shows(Ui().leaderboards.root));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, GameState::Current()) << "the back button only closed the screen";
}

TEST_F(GamesServiceScreensTest, TheAchievementsScreenListsProgressAndSignedOutTheButtonsSignIn) {
  Boot();
  Press("AdConsentOkClicked");
  Boot();
  Ui().GameEndMenuAchievementsClicked();
  EXPECT_FALSE(Shows(Ui().achievements.root)) << "signed out, the button signs in instead";
  ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 1));
  // The first click began the sign-in instead of opening the screen, so a second one is made once
  // it has ended.
  Ui().GameEndMenuAchievementsClicked();
  ASSERT_TRUE(Shows(Ui().achievements.root));
  // No run has been submitted in this test, so the progress is still 0 %.
  EXPECT_EQ("Score 10  0 %", Reads(Ui().achievements.listLabel));
  ASSERT_TRUE(Press("GamesServiceScreenCloseClicked"));
  EXPECT_FALSE(Shows(Ui().achievements.root));
}

// A hidden note counts as empty, whatever its label still holds, so a test can wait for the note
// to go by waiting for an empty text.
std::string Noted() { return Ui().message.NoteShowing() ? Reads(Ui().message.noteLabel) : ""; }

// Signed out, the game-end menu's service buttons sign in and say so, and the
// main menu's button says how its sign-in or sign-out went.
TEST_F(GamesServiceScreensTest, SigningInAndOutIsToldInANoteThatLeavesTheScreenToThePlayer) {
  Boot();
  Press("AdConsentOkClicked");
  Boot();
  ASSERT_FALSE(Social().IsLoggedInToGooglePlay());
  EXPECT_EQ("", Noted()) << "the start signs in by itself only once, and quietly";
  Ui().GameEndMenuAchievementsClicked();
  // No frame has run since the click, so the note has to be up as soon as the handler returns.
  EXPECT_EQ("Signing in…", Noted());
  EXPECT_FALSE(Shows(Ui().achievements.root));
  ASSERT_TRUE(RunUntil([] { return Social().IsLoggedInToGooglePlay(); }, 1));
  EXPECT_EQ("Signed in", Noted());
  Ui().GameEndMenuAchievementsClicked();
  EXPECT_TRUE(Shows(Ui().achievements.root)) << "signed in, our screen of the achievements";
  ASSERT_TRUE(Press("GamesServiceScreenCloseClicked"));
  EXPECT_TRUE(Press("MainMenuSocialClicked")) << "the note takes no touches";
  EXPECT_EQ("Signed out", Noted());
  ASSERT_TRUE(RunUntil([] { return Noted().empty(); }, 3)) << "the note goes by itself";
  Ui().GameEndMenuLeaderboardsClicked();
  EXPECT_EQ("Signing in…", Noted());
  EXPECT_FALSE(Shows(Ui().leaderboards.root));
}

TEST_F(GamesServiceScreensTest, ASignInThatFailsIsToldToo) {
  Boot();
  Press("AdConsentOkClicked");
  // Only the second start is offline; the consent is answered in an ordinary one before it.
  GameSettings offline;
  offline.gamesServiceOffline = true;
  Boot(offline);
  ASSERT_TRUE(Press("MainMenuSocialClicked"));
  // The failure is told some time after the press, so the test waits for its note. If the wait
  // runs out, the note showing at that moment is printed.
  ASSERT_TRUE(RunUntil([] { return Noted() == "Could not sign in"; }, 1)) << Noted();
  EXPECT_FALSE(Social().IsLoggedInToGooglePlay());
}
}  // namespace
}  // namespace vel
