/*
 * Names the fixed string keys under which StorageManager files its records. The text itself is
 * written to the save file, so changing a string orphans the value already stored under the old
 * one, while renaming the constant does not. Each string must stay distinct, because saving under
 * a key replaces whatever record holds it, whatever its type.
 */
#pragma once
#include <string>

namespace vel::save_keys {

// Keys of the player data. Composed keys (wallets, leaderboards, achievements,
// unlocked items) are built from the prefixes in GameConfig.
inline const std::string PREVIOUS_BOOTUP_TIME = "dataPreviousBootupTime";
inline const std::string BOOTUPS = "dataBootups";
inline const std::string PREVIOUS_INTERSTITIAL_AD_TIME = "dataPreviousInterstitialAdTime";
inline const std::string PREVIOUS_REWARDED_AD_TIME = "dataPreviousRewardedAdTime";
inline const std::string PREVIOUS_CROSSPROMO_AD_TIME = "dataPreviousCrosspromoAdTime";
inline const std::string TOTAL_PLAYER_GAMES = "dataTotalPlayerGames";
inline const std::string PLAYER_OPENED_GIFTS = "dataPlayerOpenedGifts";
inline const std::string PREVIOUS_GIFT_OPENED_TIME = "dataPreviousGiftOpenedTime";
// An absent key loads as false through LoadBool, the same as a stored false; Has tells the two
// apart where a setting should start enabled.
inline const std::string MUSIC_ENABLED = "settingsMusicEnabled";
inline const std::string SOUND_ENABLED = "settingsSoundEnabled";
// LoadFloat likewise gives 0.0 both for an absent key and for a stored zero.
inline const std::string MUSIC_VOLUME = "settingsMusicVolume";
inline const std::string SOUND_VOLUME = "settingsSoundVolume";
inline const std::string VIBRATION_ENABLED = "settingsVibrationEnabled";
inline const std::string CAMERA_PERMISSION_REQUESTED = "cameraPermissionRequested";
inline const std::string CAMERA_ENABLED = "settingsCameraEnabled";
inline const std::string MICROPHONE_PERMISSION_REQUESTED = "microphonePermissionRequested";
inline const std::string MICROPHONE_ENABLED = "settingsMicrophoneEnabled";
inline const std::string NOTIFICATIONS_PERMISSION_REQUESTED = "notificationsPermissionRequested";
inline const std::string NOTIFICATIONS_ENABLED = "settingsNotificationsEnabled";
inline const std::string TARGETED_ADS_ENABLED = "settingsTargetedAdsEnabled";
// The stored text does not mention gifts, unlike the constant; keep it as it is, or saved ids are
// no longer found.
inline const std::string GIFT_NOTIFICATION_ID = "settingsNotificationId";
inline const std::string COMEBACK_NOTIFICATION_ID = "settingsComebackNotificationId";
inline const std::string GIFTS_BEFORE_NOTIFICATION_PERMISSION = "giftsBeforeNotificationPermission";
inline const std::string NOTIFICATIONS_TIMES_DECLINED = "notificationsTimesDeclined";
inline const std::string GOOGLE_PLAY_LOG_IN_DISPLAYED = "settingsGooglePlayLogInDisplayed";
inline const std::string GOOGLE_PLAY_LOGGED_IN = "settingsGooglePlayLoggedIn";
inline const std::string COLOUR_SAFE = "settingsColourSafe";
inline const std::string REDUCE_MOTION = "settingsReduceMotion";

// Keys owned by other managers, kept here so the file is described in one place.
inline const std::string LANGUAGE = "settingsLanguage";
// The prefix differs from the other settings keys, so a search for keys starting with "settings"
// misses this one.
inline const std::string QUALITY_LEVEL = "dataSettingsQualityLevel";
inline const std::string PLAYER_HAS_ACCEPTED_TERMS = "dataPlayerHasAcceptedTerms";

}  // namespace vel::save_keys
