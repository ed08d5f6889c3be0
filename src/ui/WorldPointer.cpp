/*
 * Puts the rectangle where a world point is seen, plus an offset; with neither a target nor a
 * player transform it stays where it was.
 */
#include "ui/WorldPointer.h"

#include "gameplay/GameManager.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/screens/WorldLabels.h"

namespace vel {

void WorldPointer::LateUpdate() {
  const Transform* at = target;
  if (!at && GameManager::Exists()) at = GameManager::Instance().playerTransform;
  if (!rect || !labels || !at) return;
  rect->anchoredPosition = labels->CanvasPositionOf(at->Position() + targetOffset) + offset;
}

}  // namespace vel
