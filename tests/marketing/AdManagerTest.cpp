/*
 * Covers the ad code at three levels: the configuration text handed to the ad network, the size of
 * the crosspromo image, and the manager's behaviour in a booted game. The first two call static
 * functions with fixed input. The booted tests watch the network's list of initializations, the
 * rewarded-ad events and the stored time of the last crosspromo ad.
 */
#include "marketing/AdManager.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/BootedGame.h"
#include "BuildSettings.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "framework/HelperManager.h"
#include "marketing/CrosspromoPanel.h"
#include "platform/os/AdNetwork.h"

namespace vel {
namespace {

// Compared as text rather than as parsed JSON, because parsing would hide a change in the order of
// the members. The placement id appears twice, under native and native_fun.
TEST(AdNetworkConfigurationTest, MembersComeInTheNetworksOrder) {
  EXPECT_EQ(
      R"({"native":[{"pid":"123456","ad_type":0}],"app_license":"0123456789abcdef0123456789abcdef",)"
      R"("crab_key":"fedcba9876543210","native_fun":[{"pid":"123456","defFun":"download_tp","ad_type":0}]})",
      AdManager::AdNetworkConfiguration("123456", "0123456789abcdef0123456789abcdef", "fedcba9876543210"));
}

TEST(CrosspromoPanelTest, TheImageTakesMostOfTheCanvasKeepingItsAspect) {
  // One side takes 85% of the canvas and the other follows from the aspect. That side is the width
  // in landscape or when matching horizontally (1080 gives 918, then 918 / 0.5 = 1836), otherwise
  // the height (1920 gives 1632, then 816). In the last case 850.85 is cut to 850 before the
  // height is worked out, hence 2550 and not 2552; the height may exceed the canvas.
  const struct {
    float aspect;
    glm::vec2 canvas;
    bool landscape, matchHorizontal;
    glm::ivec2 size;
  } cases[] = {
      {600.0f / 300.0f, {1000, 600}, true, false, {850, 425}},
      {500.0f / 1000.0f, {1080, 1920}, false, false, {816, 1632}},
      {500.0f / 1000.0f, {1080, 1920}, false, true, {918, 1836}},
      {1.0f / 3.0f, {1001, 333}, true, true, {850, 2550}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.size, CrosspromoPanel::ImageSize(c.aspect, c.canvas, c.landscape, c.matchHorizontal))
        << c.aspect << " on " << c.canvas.x << "x" << c.canvas.y;
  }
}

class AdManagerTest : public test::BootedGame {};

TEST_F(AdManagerTest, StartsTheNetworkOnceAndOffersNoVideo) {
  // The list is shared by the whole process, so entries from earlier boots must go first.
  AdNetwork::initializations.clear();
  Boot();
  ASSERT_EQ(1u, AdNetwork::initializations.size());
  EXPECT_EQ(AdManager::AdNetworkConfiguration(VELLORIN_AD_PLACEMENT_ID, VELLORIN_AD_APP_LICENSE,
                                              VELLORIN_AD_CRAB_KEY),
            AdNetwork::initializations[0]);
  int rewarded = 0;
  // One counter serves all three events: asking for a video must raise none of them, not even the
  // "not available" one.
  for (auto* event : {&AdManager::OnRewardedAdNotAvailable, &AdManager::OnRewardedAdCompleted,
                      &AdManager::OnRewardedAdCancelled})
    event->Add(this, [&] { ++rewarded; });
  AdManager& ads = AdManager::Instance();
  EXPECT_FALSE(ads.IsRewardedAdAvailable());
  ads.ShowRewardedAd();
  Frames(10);
  EXPECT_FALSE(ads.IsRewardedAdAvailable());
  EXPECT_EQ(0, rewarded);
  // The events outlive this test, and the handlers refer to its local counter.
  for (auto* event : {&AdManager::OnRewardedAdNotAvailable, &AdManager::OnRewardedAdCompleted,
                      &AdManager::OnRewardedAdCancelled})
    event->Remove(this);
}

TEST_F(AdManagerTest, TheDisplayRuleWantsTheMainMenuALaterStartAnd240Seconds) {
  Boot();
  EXPECT_FALSE(AdManager::Instance().OkToShowCrosspromoAds()) << "never on the first start";
  // The second boot counts as a later start, which lifts the refusal seen above.
  Boot();
  const std::int64_t now = HelperManager::UnixTimeNow();
  // A previous time of 0 means never shown. An age of 239 s refuses and 240 s is enough, while a
  // stored time equal to or ahead of the clock does not hold the ad back. The settings case has
  // waited long enough and is refused for its state alone.
  const struct {
    const char* name;
    GAMESTATE state;
    std::int64_t previous;
    bool ok;
  } cases[] = {
      {"never shown", GAMESTATE::MAIN_MENU, 0, true},
      {"239 s ago", GAMESTATE::MAIN_MENU, now - 239, false},
      {"240 s ago", GAMESTATE::MAIN_MENU, now - 240, true},
      {"this very second", GAMESTATE::MAIN_MENU, now, true},
      {"in the future", GAMESTATE::MAIN_MENU, now + 3600, true},
      {"loading the main menu", GAMESTATE::LOADING_MAIN_MENU, 0, true},
      {"playing", GAMESTATE::PLAYING, 0, false},
      {"settings", GAMESTATE::SETTINGS_MENU, now - 1000, false},
  };
  for (const auto& c : cases) {
    GameState::Set(c.state);
    DataManager::Instance().SetPreviousCrosspromoAdTime(c.previous);
    EXPECT_EQ(c.ok, AdManager::Instance().OkToShowCrosspromoAds()) << c.name;
  }
}

}  // namespace
}  // namespace vel
