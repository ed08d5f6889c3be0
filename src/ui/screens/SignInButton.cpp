/*
 * Turns taps on the games-service button into log-in or log-out calls on SocialManager and tells
 * the player the outcome in a note. SignIn raises the asked flag and Answered takes it down again,
 * so an answer that nobody asked for here stays silent.
 */
#include "ui/screens/SignInButton.h"

#include "services/SocialManager.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/screens/MessageOverlay.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float SIGN_IN_CHECK_DELAY = 0.1f;

}  // namespace

void SignInButton::Clicked() {
  Click(SOUND::BUTTON_CLICK);
  SocialManager& social = SocialManager::Instance();
  if (social.IsLoggedInToGooglePlay()) {
    social.GooglePlayGamesLogOut();
    message.ShowNote(Localized(text_keys::SIGNED_OUT));
  } else {
    SignIn();
  }
}

bool SignInButton::SignInFirst() {
  if (SocialManager::Instance().IsLoggedInToGooglePlay()) return false;
  SignIn();
  return true;
}

// The note comes first: a service that cannot be reached answers at once.
void SignInButton::SignIn() {
  // Set before the log-in call, since Answered drops an answer that comes while this is still
  // false.
  asked = true;
  message.ShowNote(Localized(text_keys::SIGNING_IN));
  SocialManager::Instance().GooglePlayGamesLogIn();
}

void SignInButton::Answered(bool signedIn) {
  if (!asked) return;
  asked = false;
  message.ShowNote(Localized(signedIn ? text_keys::SIGNED_IN : text_keys::SIGN_IN_FAILED));
}

void SignInButton::Show() const { menu_actions::Show(button, true); }

void SignInButton::Hide() const { menu_actions::Show(button, false); }

void SignInButton::HandLabelToService() const {
  if (label) SocialManager::Instance().SetSignInLabel(label);
}

Routine SignInButton::WaitAndCheckSignIn() {
  co_await WaitSeconds{SIGN_IN_CHECK_DELAY};
  const GamesService* games = SocialManager::Games();
  // The order matters: the id is read only from a service that exists and says it is
  // authenticated. An empty id counts as signed out.
  if (!games || !games->IsAuthenticated() || games->PlayerId().empty())
    SocialManager::Instance().SetLoggedOutState();
}

}  // namespace vel
