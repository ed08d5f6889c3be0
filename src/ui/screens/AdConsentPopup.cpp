#include "ui/screens/AdConsentPopup.h"

#include "services/AdConsentManager.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

void AdConsentPopup::ShowIfDue() const {
  if (!AdConsentManager::Exists() || !root) return;
  AdConsentManager& consent = AdConsentManager::Instance();
  if (!consent.IsConsentPopupDue()) return;
  menu_actions::Show(consent.targetedAdsYesCheckmark, consent.allowTargetedAds);
  menu_actions::Show(consent.targetedAdsNoCheckmark, !consent.allowTargetedAds);
  menu_actions::Show(root, true);
}

void AdConsentPopup::Hide() const { menu_actions::Show(root, false); }

bool AdConsentPopup::Showing() const { return menu_actions::Showing(root); }

}  // namespace vel
