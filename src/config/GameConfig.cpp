/*
 * Supplies the configuration values that come from build settings or are filled in at start-up,
 * and builds the cross-promotion request. Initialize has to run before GET_CROSSPROMO_URL, which
 * reads the address and bundle identifier it stores.
 */
#include "config/GameConfig.h"

#include "BuildSettings.h"

namespace vel {

const std::string_view GameConfig::GAME_STORE_SHORT_URL = VELLORIN_GAME_STORE_SHORT_URL;
const std::string_view GameConfig::DEVELOPER_HOMEPAGE_URL = VELLORIN_DEVELOPER_HOMEPAGE_URL;
const std::string_view GameConfig::DEVELOPER_FACEBOOK_URL = VELLORIN_DEVELOPER_FACEBOOK_URL;
const std::string_view GameConfig::DEVELOPER_TWITTER_URL = VELLORIN_DEVELOPER_TWITTER_URL;
const std::string_view GameConfig::DEVELOPER_INSTAGRAM_URL = VELLORIN_DEVELOPER_INSTAGRAM_URL;
const std::string_view GameConfig::DEVELOPER_TWITTER_HANDLE = VELLORIN_DEVELOPER_TWITTER_HANDLE;
const std::string_view GameConfig::DEVELOPER_PRIVACY_POLICY_URL = VELLORIN_DEVELOPER_PRIVACY_POLICY_URL;
const std::string_view GameConfig::DEVELOPER_STORE_URL = VELLORIN_DEVELOPER_STORE_URL;

void GameConfig::Initialize(std::string bundleIdentifier) {
  GAME_BUNDLE_IDENTIFIER = std::move(bundleIdentifier);
  // Overwrites whatever was there, so an address given on the command line has to be set after
  // this call.
  SERVER_CROSSPROMO_AD_URL = VELLORIN_SERVER_CROSSPROMO_AD_URL;
  REWARD_GIFT_AMOUNTS = {25, 30, 35, 40};
  VECTOR3_ZERO = {0, 0, 0};
  VECTOR3_NEAR_ZERO = {0.0001f, 0.0001f, 0.0001f};
  VECTOR3_ONE = {1, 1, 1};
  VECTOR3_180 = {0, 180, 0};
  QUATERNION_IDENTITY = glm::quat(1, 0, 0, 0);  // (x, y, z, w) = (0, 0, 0, 1)
  COLOR_TRANSITION_FULL = {42, 160, 191, 255};
  // Same red, green and blue as the full colour, so a fade between the two changes only the
  // opacity.
  COLOR_TRANSITION_TRANSPARENT = {42, 160, 191, 0};
  COLOR_BLACK_TRANSPARENT = {0, 0, 0, 0};
  COLOR_BLACK_FADE = {0, 0, 0, 0.5f};
}

std::string GameConfig::GET_CROSSPROMO_URL(int screenWidth, int screenHeight) {
  if (SERVER_CROSSPROMO_AD_URL.empty()) return {};
  // For a screen of 1080 by 1920 the request ends in &w=1080&h=1920&p=2&v=2.
  return std::string(SERVER_CROSSPROMO_AD_URL) + "?id=" + GAME_BUNDLE_IDENTIFIER +
         "&w=" + std::to_string(screenWidth) + "&h=" + std::to_string(screenHeight) + "&p=2&v=2";
}

}  // namespace vel
