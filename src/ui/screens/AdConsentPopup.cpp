/*
 * Shows the consent popup when it is due, with the checkmarks set from the manager's current
 * choice, and takes the back button while it shows. Until the wait started by ShowIfDue has set
 * readable, a back press is taken but does nothing.
 */
#include "ui/screens/AdConsentPopup.h"

#include "config/GameConfig.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "services/AdConsentManager.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

void AdConsentPopup::ShowIfDue() {
  if (!AdConsentManager::Exists() || !root) return;
  AdConsentManager& consent = AdConsentManager::Instance();
  if (!consent.IsConsentPopupDue()) return;
  menu_actions::Show(consent.targetedAdsYesCheckmark, consent.allowTargetedAds);
  menu_actions::Show(consent.targetedAdsNoCheckmark, !consent.allowTargetedAds);
  menu_actions::Show(root, true);
  readable = false;
  // The routine runs on the host but writes to this object, which must outlive the wait.
  host.StartRoutine(WaitTillReadable());
}

// The start-up cover fades from over the popup first.
Routine AdConsentPopup::WaitTillReadable() {
  co_await WaitSeconds{GameConfig::TIME_TRANSITION};
  readable = true;
}

void AdConsentPopup::Hide() const { menu_actions::Show(root, false); }

bool AdConsentPopup::Showing() const { return menu_actions::Showing(root); }

bool AdConsentPopup::TookBackButton() const {
  if (!Showing()) return false;
  if (readable) {
    Log(ANALYTICS_EVENT::Quit_Game);
    Application::Quit();
  }
  return true;
}

}  // namespace vel
