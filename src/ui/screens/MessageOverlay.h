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
// back button does nothing. Beside it, a note: one short line over the
// bottom of the screen that takes no touches and goes by itself.
class MessageOverlay {
 public:
  explicit MessageOverlay(Component& host) : host(host) {}

  SceneObject* root = nullptr;
  RectTransform* icon = nullptr;
  Text* iconLabel = nullptr;
  Text* label = nullptr;
  SceneObject* noteRoot = nullptr;
  Text* noteLabel = nullptr;

  void Show(const std::string& text, bool showIcon, std::string_view iconGlyph, bool autoClose,
            bool iconRotate);
  void Hide();
  bool Showing() const;
  // Something the desktop would not open, said in the words of the key; a
  // message already up keeps its text above it.
  void SayNotOpened(std::string_view key);
  void ShowNote(const std::string& text);
  bool NoteShowing() const;

 private:
  Routine HopIcon();
  Routine WaitAndHide();
  Routine WaitAndHideNote();

  Component& host;
  RoutineHandle iconHop;
  RoutineHandle noteWait;
};

}  // namespace vel
