#include "marketing/AdManager.h"

#include "services/AdConsentManager.h"

namespace vel {

void AdManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { initialized = true; });
}

void AdManager::OnDisable() { AdConsentManager::OnAdConsentInitialized.Remove(this); }

}  // namespace vel
