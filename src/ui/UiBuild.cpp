#include "ui/UiBuild.h"

#include "platform/ui/Button.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"

namespace vel::ui_build {

SceneObject& MakeCanvas(const std::string& name, int sortingOrder, glm::vec2 referenceResolution,
                        float match) {
  SceneObject& object = SceneObject::Create(name);
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  scaler.matchWidthOrHeight = match;
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta = {0, 0};
  return object;
}

CanvasConfig& AddCanvasConfig(SceneObject& canvas) {
  auto& config = canvas.AddComponent<CanvasConfig>();
  config.canvas = canvas.GetComponent<Canvas>();
  config.canvasRectTransform = canvas.GetComponent<RectTransform>();
  config.canvasScaler = canvas.GetComponent<CanvasScaler>();
  return config;
}

RectTransform& MakeRect(const std::string& name, SceneObject& parent, glm::vec2 anchorMin,
                        glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  SceneObject& object = SceneObject::Create(name, &parent.transform);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

RectTransform& MakeFullRect(const std::string& name, SceneObject& parent) {
  return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Image& AddImage(RectTransform& rect, Color color) {
  auto& image = rect.Object().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& AddText(RectTransform& rect, const std::string& text, float fontSize, Color color) {
  auto& label = rect.Object().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

void Bind(Button& button, UIManager& ui, void (UIManager::*handler)()) {
  button.onClick = [&ui, handler] { (ui.*handler)(); };
}

void SetLayerOfTree(SceneObject& object, int layer) {
  object.layer = layer;
  for (Transform* child : object.transform.Children()) SetLayerOfTree(child->Object(), layer);
}

}  // namespace vel::ui_build
