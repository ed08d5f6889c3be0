#pragma once
#include <array>
#include <memory>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "services/GamesService.h"

namespace vel {

class Text;

// Signs the player in to the games service and out again, keeps the sign-in
// button's label and tells listeners how it went. Ready once consent is settled.
class SocialManager : public GenericSingleton<SocialManager> {
 public:
  enum class MANAGER_STATE : int { NONE = 0, LOGGING_IN_TO_GOOGLE_PLAY = 1, LOGGING_IN_TO_GAME_CENTER = 2 };

  static inline Event<> OnGooglePlayGamesLogInSuccess;
  static inline Event<> OnGooglePlayGamesLogOutSuccess;
  static inline Event<> OnGooglePlayGamesLogInFailed;

  std::array<bool, 3> managerStates{};
  Text* signInLabel = nullptr;

  // The service the game talks to; none means every question answers "signed out".
  static void UseGamesService(std::unique_ptr<GamesService> service) { games = std::move(service); }
  static GamesService* Games() { return games.get(); }

  bool IsLoggedInToGooglePlay() const { return games && games->IsAuthenticated(); }
  void GooglePlayGamesLogIn();
  // True when signed in; otherwise starts signing in, for a screen that needs it.
  bool SignedInOrSignIn();
  void GooglePlayGamesLogOut();
  void SetLoggedOutState();
  void SetSignInLabel(Text* label);
  void UpdateSignInLabel();

 protected:
  void Init() override { managerStates = {}; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGlobalManagersInitialized();
  void OnLogInAnswered(bool success);
  static inline std::unique_ptr<GamesService> games;
};

}  // namespace vel
