#pragma once
#include <array>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "config/CurrencyType.h"
#include "config/Enums.h"
#include "platform/Color.h"
#include "platform/Easing.h"

namespace vel {

struct GameConfig {
  // Identity, build switches and scenes.
  static constexpr std::string_view GAME_NAME = "Vellorin";
  static inline std::string GAME_BUNDLE_IDENTIFIER;  // read from the platform at start-up
  static constexpr bool GAME_LOGGING_ENABLED = false;
  static constexpr bool GAME_AD_TESTMODE_ENABLED = false;
  static constexpr ORIENTATION GAME_DEFAULT_ORIENTATION = ORIENTATION::VERTICAL;
  static constexpr bool GAME_ALLOW_ORIENTATION_CHANGE = false;
  static constexpr std::string_view LOADING_SCENE = "Loading";
  static constexpr std::string_view MAIN_SCENE = "Main";

  // Gameplay.
  static constexpr int PLAYER_DIRECTION_UP = 1;
  static constexpr int PLAYER_DIRECTION_DOWN = -1;
  static constexpr float TIME_POWERUP = 5.0f;
  static constexpr float SPEED_POWERUP_SUPERPOWER = 16.0f;
  static constexpr float SPEED_POWERUP_DRONE = 18.0f;
  static constexpr float TIME_ANIMATION_POWERUP_HIT_OBJECT = 0.7f;
  static constexpr float TIME_ANIMATION_GAME_END_MOVEMENT = 0.5f;
  static constexpr float TIME_ANIMATION_GAME_END_FALL_IN_RIVER = 0.25f;
  static constexpr float TIME_ANIMATION_GAME_END_DELIVERYITEM_MOVEMENT = 0.4f;
  static constexpr float TIME_ANIMATION_DELIVERY_ITEM_MOVE_TO_DELIVERY_PERSON = 0.1f;
  static constexpr float TIME_BRIDGE_STAY_IN_DOWN_POSITION = 1.0f;
  static constexpr float TIME_BRIDGE_ANIMATION = 0.5f;

  // Economy, prompts and services.
  static constexpr CURRENCY_TYPE DEFAULT_CURRENCY = CURRENCY_TYPE::COINS;
  static constexpr int PRICE_GAME_CONTINUE = 10;
  static inline std::array<int, 4> REWARD_GIFT_AMOUNTS{};  // filled at start-up
  static constexpr int CURRENCY_SYMBOL_POOL_SIZE = 20;
  static constexpr int GIFTS_BETWEEN_ASKING_NOTIFICATION_PERMISSION = 3;
  static constexpr long COME_BACK_NOTIFICATION_TIME = 86400;
  static constexpr int QUALITY_FPS_TARGET = 60;
  static constexpr int QUALITY_FPS_MIN_LIMIT = 55;
  static constexpr bool GOOGLE_PLAY_GAMES_AUTOMATIC_LOG_IN = false;

  // Save file and file names. The save password and salt are build settings
  // kept out of this header (data/SaveSecrets.h).
  static constexpr std::string_view SAVE_FILE_NAME = "vellorin.sav";
  static constexpr std::string_view SAVE_SEPARATOR = "_";
  static constexpr std::string_view SAVE_ACHIEVEMENT_PREFIX = "achievement";
  static constexpr std::string_view SAVE_LEADERBOARD_PREFIX = "leaderboard";
  static constexpr std::string_view SAVE_UNLOCKED_INVENTORYOBJECT_PREFIX = "itemunlocked";
  static constexpr std::string_view SAVE_WALLET_PREFIX = "wallet";
  static constexpr std::string_view SCREENSHOT_FILE_NAME = "vellorin.png";

  // Links and share texts: build settings.
  static const std::string_view GAME_STORE_SHORT_URL;
  static constexpr std::string_view GAME_HASHTAG = "#Hurrygram";
  // The build setting, unless the command line names another; empty: no service.
  static inline std::string SERVER_CROSSPROMO_AD_URL;
  static const std::string_view DEVELOPER_HOMEPAGE_URL;
  static const std::string_view DEVELOPER_FACEBOOK_URL;
  static const std::string_view DEVELOPER_TWITTER_URL;
  static const std::string_view DEVELOPER_INSTAGRAM_URL;
  static const std::string_view DEVELOPER_TWITTER_HANDLE;
  static const std::string_view DEVELOPER_PRIVACY_POLICY_URL;
  static const std::string_view DEVELOPER_STORE_URL;

  // Shared vectors, colours, times and easings, filled at start-up.
  static inline glm::vec3 VECTOR3_ZERO{};
  static inline glm::vec3 VECTOR3_NEAR_ZERO{};
  static inline glm::vec3 VECTOR3_ONE{};
  static inline glm::vec3 VECTOR3_180{};
  static inline glm::quat QUATERNION_IDENTITY{};
  static inline Color32 COLOR_TRANSITION_FULL{};
  static inline Color32 COLOR_TRANSITION_TRANSPARENT{};
  static inline Color COLOR_BLACK_TRANSPARENT{};
  static inline Color COLOR_BLACK_FADE{};
  static constexpr float TIME_TRANSITION = 1.0f;
  static constexpr float TIME_POPUP = 0.25f;
  static constexpr float TIME_FLYING_COINS_SCALE = 0.3f;
  static constexpr float TIME_FLYING_COINS_MOVEMENT = 0.5f;
  static constexpr float TIME_MESSAGE_OVERLAY_AUTOCLOSE = 3.0f;
  static constexpr float TIME_ANIMATION_BUTTON_APPEAR = 0.35f;
  static constexpr Ease ANIMATION_TRANSITION = Ease::IN_OUT_SINE;
  static constexpr Ease ANIMATION_POPUP_BACKGROUND_COLOR = Ease::IN_OUT_SINE;
  static constexpr Ease ANIMATION_FLYING_COINS_SCALE = Ease::OUT_BACK;
  static constexpr Ease ANIMATION_FLYING_COINS_MOVEMENT = Ease::IN_OUT_SINE;
  static constexpr float ANIMATION_FLYING_COINS_THRESHOLD = 350.0f;

  // Fills the start-up values; run before any manager.
  static void Initialize(std::string bundleIdentifier);
  // The cross-promotion request for this app and a screen of this size;
  // empty when no service is set.
  static std::string GET_CROSSPROMO_URL(int screenWidth, int screenHeight);
};

}  // namespace vel
