#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace vel {
class Button;
class CanvasConfig;
class UIManager;
}  // namespace vel

namespace vel::ui_build {

// Shorthands for laying out canvases in code.
SceneObject& MakeCanvas(const std::string& name, int sortingOrder, glm::vec2 referenceResolution,
                        float match);
// A canvas's configuration, wired to the canvas's own parts.
CanvasConfig& AddCanvasConfig(SceneObject& canvas);
RectTransform& MakeRect(const std::string& name, SceneObject& parent, glm::vec2 anchorMin,
                        glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
// Stretched over the whole parent.
RectTransform& MakeFullRect(const std::string& name, SceneObject& parent);
Image& AddImage(RectTransform& rect, Color color);
Text& AddText(RectTransform& rect, const std::string& text, float fontSize, Color color);
// The object and everything under it on the layer, so the camera that draws
// the layer sees all of a model.
void SetLayerOfTree(SceneObject& object, int layer);
// Under every object of the tree, the captions of its buttons that share a
// size share their drawn size too, the smallest that fits them all.
void ShareButtonCaptionSizes(SceneObject& root);
// A label that spans its whole button keeps a margin inside the button's
// edges and shrinks when its text would not fit there.
void KeepLabelsInsideButtons(SceneObject& root, float margin);
// Every label of the tree with no picture behind it, drawn straight over
// the street, gets a rim of that colour, so it reads on any ground.
void OutlineTextOverTheWorld(SceneObject& root, Color rim);
// A click runs the handler on the UI controller.
void Bind(Button& button, UIManager& ui, void (UIManager::*handler)());

}  // namespace vel::ui_build
