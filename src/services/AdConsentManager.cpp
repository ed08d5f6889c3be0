/*
 * Holds the advert choice in memory while the player makes it and stores it on OK. Loaded player
 * data raises OnAdConsentInitialized and moves the game on at once, whether or not the terms were
 * accepted before, since the popup comes later, over the main menu. OK goes through the same steps
 * again, so listeners must cope with more than one call.
 */
#include "services/AdConsentManager.h"

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/GameState.h"
#include "platform/SceneObject.h"
#include "platform/os/Links.h"
#include "services/AudioManager.h"

namespace vel {

void AdConsentManager::OnEnable() {
  DataManager::OnDataManagerInitialized.Add(this, [this] { OnDataManagerInitialized(); });
}

void AdConsentManager::OnDisable() { DataManager::OnDataManagerInitialized.Remove(this); }

void AdConsentManager::OnDataManagerInitialized() {
  OnAdConsentInitialized.Raise();
  initialized = true;
  GameState::Set(GAMESTATE::INITIALIZING);
}

void AdConsentManager::ShowChoice() {
  if (targetedAdsYesCheckmark) targetedAdsYesCheckmark->SetActive(allowTargetedAds);
  if (targetedAdsNoCheckmark) targetedAdsNoCheckmark->SetActive(!allowTargetedAds);
  AudioManager::Instance().PlaySound(SOUND::BUTTON_TOGGLE);
}

void AdConsentManager::AdConsentYesClicked() {
  allowTargetedAds = true;
  ShowChoice();
}

void AdConsentManager::AdConsentNoClicked() {
  allowTargetedAds = false;
  ShowChoice();
}

bool AdConsentManager::AdConsentPrivacyPolicyClicked() {
  // Set before the page is tried, so GetAnalyticsEvent counts the press even when the page fails
  // to open.
  clickedPrivacyPolicy = true;
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  return Links::OpenUrl(std::string(GameConfig::DEVELOPER_PRIVACY_POLICY_URL));
}

void AdConsentManager::AdConsentOkClicked() {
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  StorageManager::Instance().SaveBool(save_keys::PLAYER_HAS_ACCEPTED_TERMS, true);
  // Yes and No change only allowTargetedAds; this is where the choice reaches the player data.
  DataManager::Instance().SetSettingsTargetedAdsEnabled(allowTargetedAds);
  if (popupAdConsent) popupAdConsent->SetActive(false);
  OnAdConsentInitialized.Raise();
  initialized = true;
  GameState::Set(GAMESTATE::INITIALIZING);
}

bool AdConsentManager::IsConsentPopupDue() const {
  return !StorageManager::Instance().LoadBool(save_keys::PLAYER_HAS_ACCEPTED_TERMS);
}

// Two flags pick one of four events: with no control touched, ads are allowed and the policy is
// unopened, which gives Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On.
ANALYTICS_EVENT AdConsentManager::GetAnalyticsEvent() const {
  using E = ANALYTICS_EVENT;
  if (clickedPrivacyPolicy) {
    return allowTargetedAds ? E::Consent_PrivacyPolicy_Opened_Targeted_Ads_On
                            : E::Consent_PrivacyPolicy_Opened_Targeted_Ads_Off;
  }
  return allowTargetedAds ? E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On
                          : E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_Off;
}

}  // namespace vel
