/*
 * Turns an analytics event into its text name by searching a constant table from the top. The
 * names are spelled exactly like the enumerators, so the result is the identifier as text. An
 * event without a row gives "UNKNOWN".
 */
#include "config/AnalyticsEvent.h"

#include <array>
#include <utility>

namespace vel {

// The returned view points at a string literal, which lives as long as the program, so a caller
// may keep it without copying. For Pause the search passes sixteen rows and returns the name in
// the seventeenth.
std::string_view Name(ANALYTICS_EVENT event) {
  using E = ANALYTICS_EVENT;
  // The size must match the number of rows. A 65th row under a size of 64 does not compile, but a
  // size of 65 with 64 rows does: the spare pair then holds the enum's zero value and an empty
  // name.
  static constexpr std::array<std::pair<E, std::string_view>, 64> table{{
      {E::NONE, "NONE"},
      {E::Quit_Game, "Quit_Game"},
      {E::Initializing, "Initializing"},
      {E::Main_Menu, "Main_Menu"},
      {E::Tutorial, "Tutorial"},
      {E::Playing, "Playing"},
      {E::Game_End, "Game_End"},
      {E::Continue_Menu, "Continue_Menu"},
      {E::Playing_Continue, "Playing_Continue"},
      {E::GameEnd_Menu, "GameEnd_Menu"},
      {E::Gift_Menu, "Gift_Menu"},
      {E::Settings_Menu, "Settings_Menu"},
      {E::Screenrecord_Menu, "Screenrecord_Menu"},
      {E::Notification_Menu, "Notification_Menu"},
      {E::Inventory_Menu, "Inventory_Menu"},
      {E::ExitGame_Menu, "ExitGame_Menu"},
      {E::Pause, "Pause"},
      {E::Unpause, "Unpause"},
      {E::GameEnd_Share, "GameEnd_Share"},
      {E::Game_Continue_With_Video, "Game_Continue_With_Video"},
      {E::Game_Continue_With_Currency, "Game_Continue_With_Currency"},
      {E::RateGame, "RateGame"},
      {E::Gift_Open, "Gift_Open"},
      {E::Gift_With_Video_Open, "Gift_With_Video_Open"},
      {E::Inventory_Set_Ball, "Inventory_Set_Ball"},
      {E::Ad_Rewarded_Show, "Ad_Rewarded_Show"},
      {E::Ad_Rewarded_Completed, "Ad_Rewarded_Completed"},
      {E::Ad_Rewarded_Not_Completed, "Ad_Rewarded_Not_Completed"},
      {E::Ad_Interstitial_Show, "Ad_Interstitial_Show"},
      {E::Ad_Interstitial_Completed, "Ad_Interstitial_Completed"},
      {E::Crosspromo_Ad_Show, "Crosspromo_Ad_Show"},
      {E::Crosspromo_Ad_Clicked, "Crosspromo_Ad_Clicked"},
      {E::Crosspromo_Ad_Close, "Crosspromo_Ad_Close"},
      {E::Livestream_Started, "Livestream_Started"},
      {E::Livestream_Failed, "Livestream_Failed"},
      {E::Livestream_Ended, "Livestream_Ended"},
      {E::Recording_Started, "Recording_Started"},
      {E::Recording_Failed, "Recording_Failed"},
      {E::Recording_Ended, "Recording_Ended"},
      {E::Leaderboards_Show, "Leaderboards_Show"},
      {E::Leaderboards_Send_Score, "Leaderboards_Send_Score"},
      {E::Achievement_Updated, "Achievement_Updated"},
      {E::Achievements_Show, "Achievements_Show"},
      {E::Link_Twitter, "Link_Twitter"},
      {E::Link_Facebook, "Link_Facebook"},
      {E::Link_Website, "Link_Website"},
      {E::Link_MoreGames, "Link_MoreGames"},
      {E::Link_Instagram, "Link_Instagram"},
      {E::Link_PrivacyPolicy, "Link_PrivacyPolicy"},
      {E::Settings_Music_On, "Settings_Music_On"},
      {E::Settings_Music_Off, "Settings_Music_Off"},
      {E::Settings_Sound_On, "Settings_Sound_On"},
      {E::Settings_Sound_Off, "Settings_Sound_Off"},
      {E::Settings_Notifications_On, "Settings_Notifications_On"},
      {E::Settings_Notifications_Off, "Settings_Notifications_Off"},
      {E::Settings_Language_Menu, "Settings_Language_Menu"},
      {E::Settings_Language_Activated, "Settings_Language_Activated"},
      {E::Settings_Vibration_On, "Settings_Vibration_On"},
      {E::Settings_Vibration_Off, "Settings_Vibration_Off"},
      {E::Settings_Credits_Menu, "Settings_Credits_Menu"},
      {E::Consent_PrivacyPolicy_Opened_Targeted_Ads_On, "Consent_PrivacyPolicy_Opened_Targeted_Ads_On"},
      {E::Consent_PrivacyPolicy_Opened_Targeted_Ads_Off, "Consent_PrivacyPolicy_Opened_Targeted_Ads_Off"},
      {E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On,
       "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_On"},
      {E::Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_Off,
       "Consent_PrivacyPolicy_Not_Opened_Targeted_Ads_Off"},
  }};
  // Rows are matched by value and not by position, so their order is free and renumbering the enum
  // does not shift the names. If an event had two rows, the upper one would win.
  for (const auto& [value, name] : table) {
    if (value == event) return name;
  }
  // Reached by an enumerator that was added without a row, or by a number cast to the enum.
  // Nothing else signals the gap, so a new event needs its row here as well. NONE does not end up
  // here, as it has a row of its own.
  return "UNKNOWN";
}

}  // namespace vel
