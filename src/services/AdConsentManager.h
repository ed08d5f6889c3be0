#pragma once
#include "config/AnalyticsEvent.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

class SceneObject;

// Settles advert consent once the player data is loaded and releases the
// managers that wait for it. The consent popup's controls call the Clicked
// operations; the popup and its check marks are set by the scene and may be
// absent, in which case only the choice is kept.
class AdConsentManager : public GenericSingleton<AdConsentManager> {
 public:
  SceneObject* popupAdConsent = nullptr;
  SceneObject* targetedAdsYesCheckmark = nullptr;
  SceneObject* targetedAdsNoCheckmark = nullptr;
  bool allowTargetedAds = true;
  bool clickedPrivacyPolicy = false;

  static inline Event<> OnAdConsentInitialized;

  void AdConsentYesClicked();
  void AdConsentNoClicked();
  // False when the desktop would not open the page, for the popup to say so.
  [[nodiscard]] bool AdConsentPrivacyPolicyClicked();
  void AdConsentOkClicked();
  ANALYTICS_EVENT GetAnalyticsEvent() const;
  // The popup is due over the main menu until the player has confirmed it once.
  bool IsConsentPopupDue() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDataManagerInitialized();
  void ShowChoice();
};

}  // namespace vel
