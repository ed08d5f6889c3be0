#pragma once
#include <string>
#include <string_view>

#include "config/AnalyticsEvent.h"
#include "config/Enums.h"
#include "marketing/AnalyticsManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "text/LocalizationManager.h"

// What the menus' code does over and over: show a part, click, log, and put a
// translated text on a label. A missing part (the scene may leave one out) is
// passed over.
namespace vel::menu_actions {

inline void Show(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}
inline bool Showing(const SceneObject* object) { return object && object->ActiveInHierarchy(); }
inline void Click(SOUND sound) { AudioManager::Instance().PlaySound(sound); }
inline void Log(ANALYTICS_EVENT event) {
  if (AnalyticsManager::Exists()) AnalyticsManager::Instance().LogEvent(event);
}
inline std::string Localized(std::string_view key) { return LocalizationManager::Instance().Get(key); }
inline void SetText(Text* label, const std::string& text) {
  if (label) label->text = text;
}
// A button that cannot be pressed shows faded.
inline void SetPressable(Button& button, bool pressable) {
  constexpr float DISABLED_ALPHA = 0.45f;
  button.interactable = pressable;
  if (auto* image = button.Object().GetComponent<Image>()) image->color.a = pressable ? 1.0f : DISABLED_ALPHA;
}

}  // namespace vel::menu_actions
