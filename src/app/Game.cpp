#include "app/Game.h"

#include "BuildSettings.h"
#include "config/GameConfig.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "scenes/Layers.h"
#include "scenes/Scenes.h"

namespace vel {

Game::Game(const Options& options, Device& device) : engine(device) {
  Time::Reset();
  Random::Seed(options.seed);
  Audio::Use(options.mute ? nullptr : device.Audio());
  Application::quitRequested = false;
  Application::persistentDataPath = options.dataDir;
  Application::identifier = VELLORIN_BUNDLE_IDENTIFIER;
  GameConfig::Initialize(Application::identifier);
  RegisterLayers();
  RegisterScenes();
  SceneManager::LoadScene(std::string(GameConfig::LOADING_SCENE));
}

Game::~Game() {
  Audio::Backend().StopMixing();
  World::Reset();
  Tweens::Reset();
  Physics::Reset();
  Input::Reset();
  Audio::Use(nullptr);
}

void Game::Frame() {
  engine.Frame();
  // Audio runs on real time: pausing the game does not hold back delayed sounds.
  Audio::Advance(Time::unscaledDeltaTime);
}

}  // namespace vel
