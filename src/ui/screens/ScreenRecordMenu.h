#pragma once
#include "config/Enums.h"

namespace vel {

class Button;
class Popup;
class SceneObject;
class Text;

// The screen-record button on the pause menu and the menu it opens. Record
// and Stop take turns on one spot; while a recording runs, a dot in the
// corner of the screen says so. This desktop records no face camera, no
// microphone and no stream, so those buttons are built but stay hidden.
class ScreenRecordMenu {
 public:
  Button* button = nullptr;
  Popup* menu = nullptr;
  SceneObject* recordButton = nullptr;
  SceneObject* livestreamButton = nullptr;
  SceneObject* stopButton = nullptr;
  SceneObject* cameraButton = nullptr;
  Text* cameraLabel = nullptr;
  SceneObject* microphoneButton = nullptr;
  Text* microphoneLabel = nullptr;
  SceneObject* liveIndicator = nullptr;
  // The state the menu was opened from; NONE while it is closed.
  GAMESTATE previousState = GAMESTATE::NONE;

  // The button shows, and can be pressed, exactly when clips can be made.
  void SetButtonUsable(bool usable) const;
  void Open(GAMESTATE from);
  // Closes the menu and answers the state to go back to.
  GAMESTATE Close();
  void ShowRecording(bool recording) const;
  void ShowCamera(bool on) const;
  void ShowMicrophone(bool on) const;
};

}  // namespace vel
