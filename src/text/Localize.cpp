/*
 * Writes the looked-up text into the label, which keeps its present text while the key is empty.
 */
#include "text/Localize.h"

#include "platform/ui/Canvas.h"
#include "text/LocalizationManager.h"

namespace vel {

void Localize::Refresh() {
  if (label && !key.empty()) label->text = LocalizationManager::Instance().Get(key);
}

}  // namespace vel
