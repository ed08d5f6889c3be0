/*
 * Sets up the shared state that one run of the game needs, steps it and tears it down. Much of
 * that state is static, so the constructor clears or overwrites what an earlier game left before
 * it asks for the first scene, and the destructor clears up again. In between, each frame passes
 * on the desktop's motion setting, runs the engine, then advances the audio.
 */
#include "app/Game.h"

#include "BuildSettings.h"
#include "art/StreetPalette.h"
#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "platform/render/QualitySettings.h"
#include "scenes/Layers.h"
#include "scenes/Scenes.h"
#include "services/LocalGamesService.h"
#include "services/MotionPreference.h"
#include "services/QualityManager.h"
#include "services/SocialManager.h"

namespace vel {

Game::Game(const GameSettings& settings, Device& device) : engine(device) {
  Time::Reset();
  GameState::Reset();
  Random::Seed(settings.seed);
  QualitySettings::Reset();
  QualityManager::levelForThisRun = settings.qualityLevel;
  StreetPalette::colourSafeForThisRun = settings.colourSafe;
  MotionPreference::reducedForThisRun = settings.reducedMotion;
  MotionPreference::desktopAnimations.reset();
  // Without a watch the pointer stays null, and Frame passes no desktop answer on.
  if (settings.askDesktopForMotion)
    desktopMotion = std::make_unique<DesktopMotionWatch>(DesktopMotionWatch::SessionBusAddress());
  Audio::Use(settings.mute ? nullptr : device.Audio());
  Application::quitRequested = false;
  Application::persistentDataPath = settings.dataDir;
  Application::identifier = VELLORIN_BUNDLE_IDENTIFIER;
  GameConfig::Initialize(Application::identifier);
  // Set after Initialize, so that the override has the last word.
  if (settings.crosspromoUrl) GameConfig::SERVER_CROSSPROMO_AD_URL = *settings.crosspromoUrl;
  SocialManager::UseGamesService(std::make_unique<LocalGamesService>(
      settings.dataDir, settings.gamesServiceOffline ? LocalGamesService::Availability::OFFLINE
                                                     : LocalGamesService::Availability::ONLINE));
  RegisterLayers();
  RegisterScenes();
  SceneManager::LoadScene(std::string(GameConfig::LOADING_SCENE));
}

Game::~Game() {
  // Mixing stops while the world still stands, and through the backend that Audio gives up last.
  // The engine and the desktop watch outlive this body, as members are destroyed after it.
  Audio::Backend().StopMixing();
  World::Reset();
  SocialManager::UseGamesService(nullptr);
  GameState::Reset();
  Tweens::Reset();
  Physics::Reset();
  Input::Reset();
  Audio::Use(nullptr);
}

void Game::Frame() {
  // The desktop's switch as last heard, the same for the whole frame.
  if (desktopMotion) MotionPreference::HearDesktop(desktopMotion->AnimationsEnabled());
  engine.Frame();
  // Audio runs on real time: pausing the game does not hold back delayed sounds.
  Audio::Advance(Time::unscaledDeltaTime);
}

}  // namespace vel
