#pragma once
#include <string>
#include <string_view>

#include "platform/Routine.h"

namespace vel {

class Component;
class RectTransform;
class SceneObject;
class Text;

// A full-screen message with an icon that spins or hops; while it shows, the
// back button does nothing.
class MessageOverlay {
 public:
  explicit MessageOverlay(Component& host) : host(host) {}

  SceneObject* root = nullptr;
  RectTransform* icon = nullptr;
  Text* iconLabel = nullptr;
  Text* label = nullptr;

  void Show(const std::string& text, bool showIcon, std::string_view iconGlyph, bool autoClose,
            bool iconRotate);
  void Hide();
  bool Showing() const;

 private:
  Routine HopIcon();
  Routine WaitAndHide();

  Component& host;
  RoutineHandle iconHop;
};

}  // namespace vel
