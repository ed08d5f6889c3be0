/*
 * Follows a gift from the moment it is ready, through opening and the flight of its coins, to
 * leaving the menu and the notification question that may come then. The helpers build on each
 * other: one moves the device clock to the gift's time, the next opens the gift and waits for the
 * way back, and the last leaves and declines the question if it is asked. Their order matters,
 * since a gift opens only once its time has come, and the back button is gone until the reward has
 * been shown. Tests that need a gift that is not ready open one first, which starts the wait for
 * the next. The wallet, gift time and count of declines live in DataManager and carry over from
 * one round to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/RecordingAnalytics.h"
#include "MenuFixture.h"
#include "marketing/AnalyticsManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Camera.h"
#include "services/NotificationManager.h"
#include "ui/TimerButton.h"

namespace vel::test {
namespace {

class GiftMenuTest : public MenuFixture {
 protected:
  // The constructor runs before SetUp, so the choice is in place by then. Sound is on because one
  // test checks that a sound is missing, which would prove little in a muted game.
  GiftMenuTest() { mute = false; }

  static int Wallet() { return DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS); }
  // The next gift's time comes, and the gift button notices within its second.
  void MakeGiftReady() {
    // The floor of 0 keeps the clock from being moved backwards should the gift be overdue.
    device.AdvanceClock(
        static_cast<double>(std::max<std::int64_t>(0, DataManager::Instance().GetTimeUntilNextGift())));
    Seconds(1.1);
  }
  // Counts whatever is active in the world label group. Score pop-ups live in the same group, so
  // the number means coins only while none of those are up.
  static int FlyingCoins() {
    const auto& children = Ui().worldLabels.group->GetTransform().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const Transform* child) {
      return child->Object().ActiveSelf();
    }));
  }
  // Matches the start of the voice's name and looks only at plays recorded since the records were
  // last cleared.
  bool Played(const std::string& voice) {
    for (const AudioRecord& play : device.Audio()->Plays()) {
      if (play.voice.starts_with(voice)) return true;
    }
    return false;
  }
  // From the main menu: opens a ready gift and waits for the back button.
  void OpenGift() {
    // The assertions here leave only this helper when they fail; the calling test runs on.
    MakeGiftReady();
    ASSERT_TRUE(Press("MainMenuGiftClicked"));
    ASSERT_TRUE(Press("GiftMenuOpenGiftClicked"));
    ASSERT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("GiftMenuBackClicked") != nullptr; }, 5));
    Seconds(0.4);
  }
  // Opens a gift and leaves; true when the notification question came, which is then declined.
  bool OpenLeaveAndDecline() {
    OpenGift();
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns bool.
    EXPECT_TRUE(Press("GiftMenuBackClicked"));
    const bool asked = State() == GAMESTATE::NOTIFICATION_MENU;
    if (asked) {
      Seconds(0.4);
      EXPECT_TRUE(Press("NotificationMenuCloseClicked"));
    }
    Seconds(0.4);
    EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
    return asked;
  }
};

TEST_F(GiftMenuTest, OpeningAGiftGrantsItAtOnceAndTheCounterCountsItInAsTheCoinsLand) {
  SetCoins(0);
  Seconds(0.5);
  MakeGiftReady();
  ASSERT_TRUE(Press("MainMenuGiftClicked"));
  EXPECT_EQ(GAMESTATE::GIFT_MENU, State());
  EXPECT_TRUE(Shows(Ui().gift.model));
  EXPECT_FALSE(Shows(Ui().mainMenu.root));
  EXPECT_FALSE(Ui().coinCounter.button->interactable) << "the counter cannot be pressed in the gift menu";
  EXPECT_EQ(1, analytics->Count("Gift_Menu"));
  const double opened = Time::time;
  ASSERT_TRUE(Press("GiftMenuOpenGiftClicked"));
  EXPECT_EQ(GAMESTATE::OPENING_GIFT, State());
  EXPECT_EQ(1, analytics->Count("Gift_Open"));
  // Waits on the wallet and not on the label, since the coins are granted before the counter shows
  // them.
  ASSERT_TRUE(RunUntil([] { return Wallet() > 0; }, 1.2));
  const double granted = Time::time;
  const int reward = Wallet();
  EXPECT_NEAR(1.0, granted - opened, 0.1) << "the gift shrinks away for a second";
  const std::vector<int> rewards{25, 30, 35, 40};
  EXPECT_NE(rewards.end(), std::find(rewards.begin(), rewards.end(), reward)) << reward;
  EXPECT_EQ(reward, Ui().gift.reward);
  EXPECT_FALSE(Shows(Ui().gift.model));
  EXPECT_EQ(std::to_string(reward) + "<sprite=coin>", Ui().gift.rewardLabel->text);
  // The rewards run from 25 to 40, so twenty coins cannot stand for one each: with a reward of 40
  // they carry two each on average.
  EXPECT_EQ(20, FlyingCoins()) << "at most twenty coins fly";
  EXPECT_EQ("0<sprite=coin>", Ui().coinCounter.label->text);

  // Each landing coin counts its share in; the last one brings the counter to the reward.
  const auto shown = [] { return std::stoi(Ui().coinCounter.label->text); };
  int flying = FlyingCoins();
  // The label reads like "25<sprite=coin>"; stoi stops at the first character that is no digit and
  // gives 25.
  int before = shown();
  while (flying > 0 && Time::time < granted + 3) {
    Frames(1);
    const int now = FlyingCoins();
    // Compares two neighbouring frames: the counter may move only in a frame in which the number
    // of flying coins changed.
    if (now == flying) {
      EXPECT_EQ(before, shown()) << "no coin landed, the counter stands";
    } else {
      EXPECT_GT(shown(), before) << "a coin landed";
    }
    // Compares two truths, so it fails both when the counter is full with coins still in the air
    // and when the last coin lands and leaves it short.
    EXPECT_EQ(now == 0, shown() == reward) << "the counter reaches the reward with the last coin";
    flying = now;
    before = shown();
  }
  // Fails if the loop ended on its three second limit with coins still flying.
  EXPECT_EQ(0, flying);
  Seconds(1);
  EXPECT_EQ(std::to_string(reward) + "<sprite=coin>", Ui().coinCounter.label->text);
  EXPECT_EQ(reward, Wallet()) << "the coins only fly; the wallet already holds them";
}

TEST_F(GiftMenuTest, TheGiftIsDrawnOverTheCanvasOnlyWhileTheMenuIsOpen) {
  EXPECT_EQ(nullptr, Camera::OverUi());
  MakeGiftReady();
  ASSERT_TRUE(Press("MainMenuGiftClicked"));
  const Camera* overUi = Camera::OverUi();
  ASSERT_NE(nullptr, overUi);
  EXPECT_EQ(Ui().ui3DObjectsCamera, &overUi->Object());
  const int giftLayer = Ui().gift.model->layer;
  EXPECT_TRUE(overUi->DrawsLayer(giftLayer));
  ASSERT_NE(nullptr, Camera::Main());
  EXPECT_FALSE(Camera::Main()->drawsOverUi) << "the world is still drawn through its own camera";
  EXPECT_FALSE(Camera::Main()->DrawsLayer(giftLayer)) << "the world's camera leaves the gift out";
  // The first Back leaves the gift menu and brings up the question, which has not been asked yet;
  // the second declines it.
  Back();
  Seconds(0.4);
  Back();
  ASSERT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_EQ(nullptr, Camera::OverUi());
  EXPECT_FALSE(Shows(Ui().gift.model));
}

// The game-end menu's gift button opens the menu whether or not a gift is ready.
TEST_F(GiftMenuTest, OpenBeforeTheGiftIsReadyDoesNothingNotEvenASound) {
  // Opening a gift here starts the wait for the next one, so the menu opened later has none ready.
  OpenLeaveAndDecline();
  StartRun();
  // Without coins the crash leads straight to the game-end menu, and the wallet check at the end
  // can expect 0.
  SetCoins(0);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  ASSERT_EQ(GAMESTATE::GAMEEND_MENU, State());
  Seconds(1);
  ASSERT_TRUE(Press("GameEndMenuGiftClicked"));
  EXPECT_EQ(GAMESTATE::GIFT_MENU, State());
  EXPECT_FALSE(Shows(Ui().gameEnd.root));
  // Drops the sounds made on the way here, so that only the press on the open button is judged.
  device.Audio()->ClearRecords();
  ASSERT_TRUE(Press("GiftMenuOpenGiftClicked"));
  // Longer than the one second after which a ready gift is granted, so a late reward would be
  // seen.
  Seconds(1.5);
  EXPECT_EQ(GAMESTATE::GIFT_MENU, State());
  EXPECT_EQ(0, Wallet());
  EXPECT_TRUE(Shows(Ui().gift.model));
  EXPECT_FALSE(Played("soundfxButtonClick"));
}

TEST_F(GiftMenuTest, AClockThatJumpsToTheGiftsTimeReadiesTheGiftButton) {
  OpenLeaveAndDecline();
  Button* gift = Ui().mainMenu.giftTimerButton->button;
  // The button looks at the clock about once a second, so it gets just over one to notice that the
  // gift is gone, and later the same to notice the jump.
  Seconds(1.1);
  ASSERT_FALSE(gift->interactable);
  device.AdvanceClock(static_cast<double>(DataManager::Instance().GetTimeUntilNextGift()));
  Seconds(1.1);
  EXPECT_TRUE(gift->interactable);
}

TEST_F(GiftMenuTest, TheQuestionComesAfterTheFirstGiftThenEveryThirdMoreUntilTheThirdDecline) {
  std::vector<int> askedAt;
  // Eleven rounds reach past gift 10, where the question would be due again after 1, 4 and 7 had
  // the third decline not ended it.
  for (int gift = 1; gift <= 11; ++gift) {
    if (OpenLeaveAndDecline()) askedAt.push_back(gift);
  }
  EXPECT_EQ((std::vector<int>{1, 4, 7}), askedAt);
  EXPECT_EQ(3, DataManager::Instance().GetNotificationsTimesDeclined());
  EXPECT_EQ(3, analytics->Count("Settings_Notifications_Off"));
  EXPECT_FALSE(DataManager::Instance().GetSettingsNotificationsEnabled());
}

TEST_F(GiftMenuTest, AcceptingReturnsToTheMainMenuAndTheQuestionNeverComesBack) {
  OpenGift();
  ASSERT_TRUE(Press("GiftMenuBackClicked"));
  ASSERT_EQ(GAMESTATE::NOTIFICATION_MENU, State());
  EXPECT_TRUE(Shows(Ui().gift.root)) << "the gift menu stays behind the question";
  Seconds(0.4);
  ASSERT_TRUE(Press("NotificationMenuYesClicked"));
  EXPECT_EQ(1, analytics->Count("Settings_Notifications_On"));
  Seconds(0.4);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(Shows(Ui().mainMenu.root));
  EXPECT_FALSE(Shows(Ui().gift.root));
  EXPECT_TRUE(Ui().coinCounter.button->interactable);
  EXPECT_TRUE(DataManager::Instance().GetSettingsNotificationsEnabled());
  // Gift 4 is where a declined question would return, so rounds 2 to 5 cover that point.
  for (int gift = 2; gift <= 5; ++gift) EXPECT_FALSE(OpenLeaveAndDecline()) << "gift " << gift;
}

TEST_F(GiftMenuTest, AnAnswerOfOffStillEndsTheQuestion) {
  OpenGift();
  ASSERT_TRUE(Press("GiftMenuBackClicked"));
  ASSERT_EQ(GAMESTATE::NOTIFICATION_MENU, State());
  // Raises the answer itself in place of a button press. No frame runs before the checks, so the
  // listeners must act within the call. An answer of off counts as asked, but not as a decline.
  NotificationManager::OnNotificationsEnabled.Raise(false);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(DataManager::Instance().GetNotificationsPermissionRequested());
  EXPECT_EQ(0, DataManager::Instance().GetNotificationsTimesDeclined());
}

TEST_F(GiftMenuTest, TheBackButtonLeavesTheGiftMenuAndDeclinesTheQuestion) {
  MakeGiftReady();
  ASSERT_TRUE(Press("MainMenuGiftClicked"));
  Back();
  ASSERT_EQ(GAMESTATE::NOTIFICATION_MENU, State()) << "never asked yet";
  Seconds(0.4);
  Back();
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_EQ(1, DataManager::Instance().GetNotificationsTimesDeclined());
  Seconds(0.4);
  // The gift is still ready, as none was opened. Leaving again brings no question, so visits alone
  // do not count towards the next one.
  ASSERT_TRUE(Press("MainMenuGiftClicked"));
  Back();
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State()) << "asked before, and no gift opened since";
}

// With no gift ready, the game-end menu's gift button opens a menu with
// nothing to open: its own back button leads out.
TEST_F(GiftMenuTest, FromTheGameEndMenuWithNoGiftReadyTheBackButtonLeadsOut) {
  OpenLeaveAndDecline();
  ASSERT_GT(DataManager::Instance().GetTimeUntilNextGift(), 0);
  SetCoins(0);
  StartRun();
  Crash();
  // Waits for the button itself, because the state can change before the menu's buttons can be
  // pressed.
  ASSERT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("GameEndMenuGiftClicked") != nullptr; }, 5));
  ASSERT_TRUE(Press("GameEndMenuGiftClicked"));
  ASSERT_EQ(GAMESTATE::GIFT_MENU, State());
  ASSERT_TRUE(Press("GiftMenuBackClicked"));
  // The way out leads to the main menu, not back to the game-end menu. No question comes up, since
  // it was asked after the first gift.
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_FALSE(Shows(Ui().gift.root));
  EXPECT_TRUE(Shows(Ui().mainMenu.root));
}

// The way back waits while the gift opens, then pops in after the reward.
TEST_F(GiftMenuTest, TheBackButtonShowsBeforeOpeningAndComesBackAfterTheReward) {
  MakeGiftReady();
  ASSERT_TRUE(Press("MainMenuGiftClicked"));
  EXPECT_NE(nullptr, CanvasPointer::FindPressable("GiftMenuBackClicked"));
  ASSERT_TRUE(Press("GiftMenuOpenGiftClicked"));
  // Checked with no frame in between, so the press itself must take the back button away.
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("GiftMenuBackClicked")) << "not while the gift opens";
  EXPECT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("GiftMenuBackClicked") != nullptr; }, 5));
}

// No video can be had here, so no offer of one more follows the reward.
TEST_F(GiftMenuTest, TheOpenedGiftOffersNoVideoItCannotShow) {
  OpenGift();
  // Gives a late offer time to appear before its absence is checked.
  Seconds(2);
  EXPECT_FALSE(Shows(&Ui().gift.oneMoreLabel->Object()));
  EXPECT_FALSE(Shows(&Ui().gift.watchVideoButton->Object()));
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("GiftMenuWatchVideoClicked"));
  EXPECT_TRUE(Shows(&Ui().gift.rewardLabel->Object()));
  EXPECT_NE(nullptr, CanvasPointer::FindPressable("GiftMenuBackClicked"));
}

// However quickly the question is answered after it was asked, it goes with
// the gift menu, and its buttons no longer act.
TEST_F(GiftMenuTest, TheQuestionClosesWithTheGiftMenuWhenAnsweredAsItComesIn) {
  OpenGift();
  ASSERT_TRUE(Press("GiftMenuBackClicked"));
  ASSERT_EQ(GAMESTATE::NOTIFICATION_MENU, State());
  EXPECT_FALSE(Shows(Ui().ui3DObjectsCamera)) << "the gift is not drawn over the question";
  Frames(3);
  // Proves that the answer comes while the question is still moving in, which is the case under
  // test.
  ASSERT_TRUE(Ui().notification.window->Animating());
  Back();
  Seconds(0.5);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_FALSE(Shows(&Ui().notification.window->Object()));
  EXPECT_FALSE(Shows(Ui().gift.root));
  // Looks the buttons up as well as the window, since a button left pressable could still answer a
  // closed question.
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("NotificationMenuYesClicked"));
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("NotificationMenuCloseClicked"));
  // One Back must count as one decline, even in mid-animation.
  EXPECT_EQ(1, DataManager::Instance().GetNotificationsTimesDeclined());
  EXPECT_FALSE(DataManager::Instance().GetSettingsNotificationsEnabled());
}
}  // namespace
}  // namespace vel::test
