#pragma once
#include <array>
#include <string>
#include <string_view>

#include "framework/GenericSingleton.h"
#include "marketing/CrosspromoAd.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace vel {

class CrosspromoPanel;

// The advert controller: starts the advert network, answers that no rewarded
// video exists, and fetches the cross-promotion advert from the maker's
// service. Ready once consent is settled.
class AdManager : public GenericSingleton<AdManager> {
 public:
  enum class MANAGER_STATE : int { NONE = 0, LOADING_CROSSPROMO_AD = 1 };
  // How the last cross-promotion fetch went, for state dumps and tests.
  enum class CROSSPROMO_FETCH { NONE, LOADING_AD, LOADING_IMAGE, AVAILABLE, NOTHING_TO_SHOW, FAILED };

  static constexpr std::size_t MAX_CROSSPROMO_JSON_BYTES = 64 * 1024;
  static constexpr std::size_t MAX_CROSSPROMO_IMAGE_BYTES = 2 * 1024 * 1024;
  static constexpr int MAX_CROSSPROMO_IMAGE_SIDE = 1024;
  static constexpr std::int64_t CROSSPROMO_AD_INTERVAL = 240;

  static inline Event<> OnRewardedAdNotAvailable;
  static inline Event<> OnRewardedAdCompleted;
  static inline Event<> OnRewardedAdCancelled;
  static inline Event<const CrosspromoAd&> OnCrosspromoAdAvailable;
  static inline Event<const CrosspromoAd&> OnCrosspromoAdShow;

  CrosspromoAd crosspromoAd;
  std::array<bool, 2> managerStates{};

  bool IsRewardedAdAvailable() const { return false; }
  void ShowRewardedAd() {}

  void CacheCrosspromoAd();
  CrosspromoAd GetCrosspromoAd() const { return crosspromoAd; }
  bool IsCrosspromoAdAvailable() const;
  bool OkToShowCrosspromoAds() const;
  void ShowCrosspromoAd();
  // The main menu is on screen: fetch an advert when none is at hand, or show
  // the one at hand when the display rule allows it.
  void OnMainMenuLoaded();

  CROSSPROMO_FETCH CrosspromoFetchState() const { return fetchState; }
  // The handlers that run the panel over the main menu.
  CrosspromoPanel& Panel() const { return *panel; }

  // The advert network's configuration text, members in the order it expects.
  static std::string AdNetworkConfiguration(std::string_view placementId, std::string_view appLicense,
                                            std::string_view crabKey);

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitForCrosspromoAdServerResponse(std::string address);
  void EndFetch(CROSSPROMO_FETCH state);
  CROSSPROMO_FETCH fetchState = CROSSPROMO_FETCH::NONE;
  CrosspromoPanel* panel = nullptr;
};

std::string_view Name(AdManager::CROSSPROMO_FETCH state);

}  // namespace vel
