/*
 * Runs sign-in and sign-out against an optional games service and passes the outcome to listeners,
 * the saved data and the button label. Each sign-in attempt, with or without a service, ends in
 * OnLogInAnswered, and the LOGGING_IN flag keeps a second attempt from starting meanwhile. Whether
 * the player is signed in is asked of the service each time, not stored here.
 */
#include "services/SocialManager.h"

#include "data/DataManager.h"
#include "framework/StartupEvents.h"
#include "platform/ui/Canvas.h"
#include "services/AdConsentManager.h"
#include "services/HardwareManager.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"

namespace vel {

namespace {

constexpr auto LOGGING_IN = static_cast<std::size_t>(SocialManager::MANAGER_STATE::LOGGING_IN_TO_GOOGLE_PLAY);

}  // namespace

void SocialManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { initialized = true; });
  StartupEvents::OnGlobalManagersInitialized.Add(this, [this] { OnGlobalManagersInitialized(); });
}

void SocialManager::OnDisable() {
  AdConsentManager::OnAdConsentInitialized.Remove(this);
  StartupEvents::OnGlobalManagersInitialized.Remove(this);
}

void SocialManager::OnGlobalManagersInitialized() {
  DataManager& data = DataManager::Instance();
  // Captures nothing and checks Exists, so DataManager can still call it after this manager is
  // gone and gets false.
  data.gamesServiceSignedIn = [] {
    return SocialManager::Exists() && SocialManager::Instance().IsLoggedInToGooglePlay();
  };
  if (!HardwareManager::IsGooglePlayServicesAvailable()) return;
  // Only the very first start signs in by itself; later the player asks.
  if (data.GetGooglePlayGamesFirstLogInDisplayed()) return;
  // Noted before the attempt, so a sign-in that fails or is abandoned also uses up the automatic
  // one.
  data.SetGooglePlayGamesFirstLogInDisplayed(true);
  GooglePlayGamesLogIn();
}

// False means only that the player was not signed in when asked, even if the answer arrives during
// the call; the caller learns the result from the events.
bool SocialManager::SignedInOrSignIn() {
  if (IsLoggedInToGooglePlay()) return true;
  GooglePlayGamesLogIn();
  return false;
}

void SocialManager::GooglePlayGamesLogIn() {
  if (IsLoggedInToGooglePlay() || managerStates[LOGGING_IN]) return;
  // Set before the request, because the answer clears it and may come before Authenticate returns.
  managerStates[LOGGING_IN] = true;
  if (!games) {
    OnLogInAnswered(false);
    return;
  }
  // The answer may come after this manager is gone, with the game that made it.
  games->Authenticate([](bool success) {
    if (SocialManager::Exists()) SocialManager::Instance().OnLogInAnswered(success);
  });
}

void SocialManager::OnLogInAnswered(bool success) {
  if (success) {
    OnGooglePlayGamesLogInSuccess.Raise();
  } else {
    OnGooglePlayGamesLogInFailed.Raise();
  }
  DataManager::Instance().SetGooglePlayGamesGamesLoggedIn(success);
  UpdateSignInLabel();
  // Cleared last: a listener that calls GooglePlayGamesLogIn from the events above is still turned
  // away.
  managerStates[LOGGING_IN] = false;
}

void SocialManager::GooglePlayGamesLogOut() {
  // Goes before SetLoggedOutState, whose label text depends on what the service then reports.
  if (games) games->SignOut();
  SetLoggedOutState();
}

void SocialManager::SetLoggedOutState() {
  DataManager::Instance().SetGooglePlayGamesGamesLoggedIn(false);
  OnGooglePlayGamesLogOutSuccess.Raise();
  UpdateSignInLabel();
  managerStates[LOGGING_IN] = false;
}

// Null is ignored and the former label stays. The pointer is not owned, so the label must live as
// long as it is set here.
void SocialManager::SetSignInLabel(Text* label) {
  if (!label) return;
  signInLabel = label;
  UpdateSignInLabel();
}

void SocialManager::UpdateSignInLabel() {
  if (!signInLabel) return;
  signInLabel->text = LocalizationManager::Instance().Get(IsLoggedInToGooglePlay() ? text_keys::SIGN_OUT
                                                                                   : text_keys::SIGN_IN);
}

}  // namespace vel
