/*
 * Boots the whole game and presses the ad consent popup's buttons through the manager singleton,
 * then compares the stored setting, the analytics log and the list of opened pages with what the
 * clicks should give. One plain test covers a first and a second start with no input, another the
 * check marks, and a parameterised suite replays click sequences that end in OK. The singleton is
 * fetched only after Boot(), and the log is emptied before a step whose events must stand alone.
 */
#include "services/AdConsentManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/BootedGame.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/GameState.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

class AdConsentTest : public test::BootedGame {};

TEST_F(AdConsentTest, FirstStartSettlesWithoutInputAndLogsOneConsentEvent) {
  int raised = 0;
  // Subscribed before Boot() because the event is raised while the game starts. The handler holds
  // a reference to a local, so it is removed under the same key before the test ends.
  AdConsentManager::OnAdConsentInitialized.Add(this, [&] { ++raised; });
  Boot();
  AdConsentManager::OnAdConsentInitialized.Remove(this);
  EXPECT_EQ(1, raised);
  EXPECT_TRUE(AdConsentManager::Instance().IsConsentPopupDue());
  EXPECT_EQ(1, analytics->Count("Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On"));

  // With the log emptied, a consent event found below can only come from the second start.
  analytics->sent.clear();
  Boot();
  for (const auto& sent : analytics->sent) EXPECT_FALSE(sent.name.starts_with("Consent_")) << sent.name;
}

struct ConsentCase {
  const char* name;
  // Pressed in this order before OK; an empty list means OK is pressed straight away.
  std::vector<std::function<void(AdConsentManager&)>> clicks;
  const char* event;
  bool targetedAds;
};

class AdConsentChoiceTest : public test::BootedGame, public ::testing::WithParamInterface<ConsentCase> {};

// The choices in the popup, then OK: the stored choice, the terms key and the event the first run logs.
TEST_P(AdConsentChoiceTest, OkStoresTheChoiceAndLogsItsEvent) {
  Boot();
  AdConsentManager& consent = AdConsentManager::Instance();
  for (const auto& click : GetParam().clicks) click(consent);
  // Drops what the start and the clicks logged, so that ElementsAre can demand exactly one event,
  // the one OK sends.
  analytics->sent.clear();
  consent.AdConsentOkClicked();

  EXPECT_EQ(GetParam().event, Name(consent.GetAnalyticsEvent()));
  EXPECT_THAT(analytics->Names(), ElementsAre(GetParam().event));
  EXPECT_EQ(GetParam().targetedAds, DataManager::Instance().GetSettingsTargetedAdsEnabled());
  EXPECT_TRUE(StorageManager::Instance().LoadBool(save_keys::PLAYER_HAS_ACCEPTED_TERMS));
  EXPECT_FALSE(consent.IsConsentPopupDue());
  EXPECT_EQ(GAMESTATE::INITIALIZING, GameState::Current());
  // The event's name also tells which pages to expect: "Opened" right after the policy prefix
  // means the policy address once, "Not_Opened" means an empty list.
  const bool policyOpened = std::string(GetParam().event).starts_with("Consent_PrivacyPolicy_Opened");
  EXPECT_EQ(policyOpened ? std::vector<std::string>{std::string(GameConfig::DEVELOPER_PRIVACY_POLICY_URL)}
                         : std::vector<std::string>{},
            opened);
}

void Yes(AdConsentManager& consent) { consent.AdConsentYesClicked(); }
void No(AdConsentManager& consent) { consent.AdConsentNoClicked(); }
// The fixture's desktop opens every page.
void Policy(AdConsentManager& consent) { EXPECT_TRUE(consent.AdConsentPrivacyPolicyClicked()); }

// NoThenYes shows that the last choice counts, and NoThenPolicy that reading the policy leaves the
// choice at No.
INSTANTIATE_TEST_SUITE_P(
    Choices, AdConsentChoiceTest,
    ::testing::Values(
        ConsentCase{"OkUnchanged", {}, "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On", true},
        ConsentCase{"No", {No}, "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_Off", false},
        ConsentCase{"NoThenYes", {No, Yes}, "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On", true},
        ConsentCase{"NoThenPolicy", {No, Policy}, "Consent_PrivacyPolicy_Opened_Targeted_Ads_Off", false},
        ConsentCase{"Policy", {Policy}, "Consent_PrivacyPolicy_Opened_Targeted_Ads_On", true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdConsentTest, ChoicesMoveTheCheckMarksWhenThePopupHasThem) {
  Boot();
  AdConsentManager& consent = AdConsentManager::Instance();
  SceneObject& yes = SceneObject::Create("yes");
  SceneObject& no = SceneObject::Create("no");
  SceneObject& popup = SceneObject::Create("popup");
  // Bare objects stand in for the popup's parts, so the effect of each click can be read from
  // ActiveSelf.
  consent.targetedAdsYesCheckmark = &yes;
  consent.targetedAdsNoCheckmark = &no;
  consent.popupAdConsent = &popup;
  consent.AdConsentNoClicked();
  EXPECT_FALSE(yes.ActiveSelf());
  EXPECT_TRUE(no.ActiveSelf());
  consent.AdConsentYesClicked();
  EXPECT_TRUE(yes.ActiveSelf());
  EXPECT_FALSE(no.ActiveSelf());
  consent.AdConsentOkClicked();
  EXPECT_FALSE(popup.ActiveSelf());
}

}  // namespace
}  // namespace vel
