#include "services/SocialManager.h"

#include "services/AdConsentManager.h"

namespace vel {

void SocialManager::OnEnable() {
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { initialized = true; });
}

void SocialManager::OnDisable() { AdConsentManager::OnAdConsentInitialized.Remove(this); }

}  // namespace vel
