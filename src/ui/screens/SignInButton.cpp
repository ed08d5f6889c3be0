#include "ui/screens/SignInButton.h"

#include "services/SocialManager.h"
#include "ui/MenuActions.h"

namespace vel {

namespace {

constexpr float SIGN_IN_CHECK_DELAY = 0.1f;

}  // namespace

void SignInButton::Clicked() const {
  menu_actions::Click(SOUND::BUTTON_CLICK);
  SocialManager& social = SocialManager::Instance();
  if (social.IsLoggedInToGooglePlay()) {
    social.GooglePlayGamesLogOut();
  } else {
    social.GooglePlayGamesLogIn();
  }
}

void SignInButton::Hide() const { menu_actions::Show(button, false); }

void SignInButton::HandLabelToService() const {
  if (label) SocialManager::Instance().SetSignInLabel(label);
}

Routine SignInButton::WaitAndCheckSignIn() {
  co_await WaitSeconds{SIGN_IN_CHECK_DELAY};
  const GamesService* games = SocialManager::Games();
  if (!games || !games->IsAuthenticated() || games->PlayerId().empty())
    SocialManager::Instance().SetLoggedOutState();
}

}  // namespace vel
