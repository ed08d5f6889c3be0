/*
 * Sets a label's text by key, leaving it untouched without a label or key.
 */
#include "data/Localize.h"

#include "data/LocalizationManager.h"
#include "platform/ui/Canvas.h"

namespace vel {

void Localize::Refresh() {
  if (label && !key.empty()) label->text = LocalizationManager::Instance().Get(key);
}

}  // namespace vel
