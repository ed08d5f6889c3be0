#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace vel {

class Popup;

class UIManager;

namespace ui_look {

// The toy-town colours of the menus and the HUD.
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color INK{0.13f, 0.17f, 0.27f, 1};
inline constexpr Color SHADOW{0.05f, 0.1f, 0.2f, 0.45f};
// Round the letters of a label drawn straight over the street.
inline constexpr Color RIM{0.05f, 0.1f, 0.2f, 0.8f};
inline constexpr Color WINDOW{0.98f, 0.97f, 0.93f, 1};
inline constexpr Color PRIMARY{1.0f, 0.62f, 0.16f, 1};
inline constexpr Color SECONDARY{0.16f, 0.63f, 0.75f, 1};
inline constexpr Color MUTED{0.55f, 0.6f, 0.68f, 1};
inline constexpr Color GOLD{1.0f, 0.8f, 0.15f, 1};
inline constexpr Color DIM{0, 0, 0, 0.5f};
inline constexpr Color BADGE{0.05f, 0.1f, 0.2f, 0.35f};

inline constexpr glm::vec2 CENTRE{0.5f, 0.5f};
inline constexpr glm::vec2 TOP{0.5f, 1.0f};
inline constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
inline constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};

// A label that shows the text of a translation key in the player's language.
Text& AddLocalizedText(RectTransform& rect, std::string_view key, float fontSize, Color color);
// A rounded button bound to one UIManager operation by name. With an icon the
// glyph stands left of the caption; an empty caption key leaves the icon alone
// in the middle.
Button& MakeButton(SceneObject& parent, const std::string& handler, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, Color color, std::string_view icon, std::string_view captionKey,
                   float fontSize);
// A full-screen dimming layer that takes the touches meant for what lies under it.
Image& MakeDimmer(const std::string& name, SceneObject& parent);
// A full-screen popup over a dimmer, popping in from the middle and out the
// same way; its window is the caller's to add.
Popup& MakePopup(const std::string& name, SceneObject& canvas);
// A rounded window with a title at its top.
RectTransform& MakeWindow(const std::string& name, SceneObject& parent, glm::vec2 size,
                          std::string_view titleKey);

}  // namespace ui_look
}  // namespace vel
