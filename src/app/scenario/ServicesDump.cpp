/*
 * Copies the state of the ad, leaderboard, social and quality code into the caller's JSON object.
 * A singleton is touched only after Exists() confirms it, so without a service its key is absent,
 * not null. The quality level has no such test and is written on every call.
 */
#include "app/scenario/ServicesDump.h"

#include <string>

#include "marketing/AdManager.h"
#include "marketing/CrosspromoPanel.h"
#include "platform/render/QualitySettings.h"
#include "services/LeaderboardsManager.h"
#include "services/SocialManager.h"

namespace vel {

void AddServicesState(nlohmann::json& state) {
  if (AdManager::Exists()) {
    const AdManager& ads = AdManager::Instance();
    state["crosspromo"] = {{"state", std::string(Name(ads.CrosspromoFetchState()))},
                           {"shown", ads.Panel().IsShown()}};
  }
  if (LeaderboardsManager::Exists()) {
    const LeaderboardsManager& boards = LeaderboardsManager::Instance();
    // A board that is not found reads as 0, just like a stored score of 0.
    const Leaderboard* best = boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE);
    const Leaderboard* total = boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL);
    state["leaderboards"] = {{"best", best ? best->score : 0}, {"total", total ? total->score : 0}};
  }
  if (SocialManager::Exists()) state["signedIn"] = SocialManager::Instance().IsLoggedInToGooglePlay();
  state["qualityLevel"] = QualitySettings::GetQualityLevel();
}

}  // namespace vel
