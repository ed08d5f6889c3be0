/*
 * Marks itself initialized once the consent manager raises its event, listening only while
 * enabled.
 */
#include "ads/AdManager.h"

#include "ads/AdConsentManager.h"

namespace vel {

void AdManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { initialized = true; });
}

void AdManager::OnDisable() { AdConsentManager::OnAdConsentInitialized.Remove(this); }

}  // namespace vel
