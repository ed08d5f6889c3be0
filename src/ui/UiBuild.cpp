/*
 * Creates canvas objects in code and adjusts finished trees. The makers create an object, attach
 * its components and return a reference, so MakeRect's result can go straight to AddImage or
 * AddText, which add to the same object. The tree passes recurse over the children a root has at
 * the time of the call, so they belong after the buttons, labels and images are in place.
 */
#include "ui/UiBuild.h"

#include <algorithm>
#include <vector>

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

// Looks the three parts up once, so they must be on the object already, as MakeCanvas leaves them.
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
  // With the anchors at opposite corners, sizeDelta is what is added to the parent's size, so zero
  // matches it.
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
  // Replaces whatever onClick held. The controller is captured by reference and must outlive the
  // callback.
  button.onClick = [&ui, handler] { (ui.*handler)(); };
}

void SetLayerOfTree(SceneObject& object, int layer) {
  object.layer = layer;
  for (Transform* child : object.transform.Children()) SetLayerOfTree(child->Object(), layer);
}

void ShareButtonCaptionSizes(SceneObject& root) {
  std::vector<Text*> captions;
  for (Transform* child : root.transform.Children()) {
    if (!child->Object().GetComponent<Button>()) continue;
    SceneObject* caption = child->Object().FindChild("Caption");
    if (Text* text = caption ? caption->GetComponent<Text>() : nullptr) captions.push_back(text);
  }
  // Font sizes 40, 30, 40, 30, 50 give two groups, the first with the third and the second with
  // the fourth; the 50 has no partner and gets none. Sizes must be exactly equal, and a caption
  // already in a group is passed over.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (captions[i]->sizeGroup) continue;
    TextSizeGroup* group = nullptr;
    for (std::size_t j = i + 1; j < captions.size(); ++j) {
      if (captions[j]->sizeGroup || captions[j]->fontSize != captions[i]->fontSize) continue;
      if (!group) {
        group = &root.AddComponent<TextSizeGroup>();
        group->members.push_back(captions[i]);
        captions[i]->sizeGroup = group;
      }
      group->members.push_back(captions[j]);
      captions[j]->sizeGroup = group;
    }
  }
  // Each level collects its own captions, so buttons under different parents do not share a size.
  for (Transform* child : root.transform.Children()) ShareButtonCaptionSizes(child->Object());
}

namespace {

void OutlineUnder(SceneObject& object, Color rim, bool onPicture) {
  const Image* image = object.GetComponent<Image>();
  // Passed down by value, so an image counts for its own object and what is under it, not for
  // siblings. An image at alpha 0.5 or less does not count as a picture.
  onPicture = onPicture || (image && image->color.a > 0.5f);
  if (Text* text = object.GetComponent<Text>(); text && !onPicture && text->outlineColor.a <= 0) {
    text->outlineColor = rim;
  }
  for (Transform* child : object.transform.Children()) OutlineUnder(child->Object(), rim, onPicture);
}

}  // namespace

void OutlineTextOverTheWorld(SceneObject& root, Color rim) { OutlineUnder(root, rim, false); }

void KeepLabelsInsideButtons(SceneObject& root, float margin) {
  if (root.GetComponent<Button>()) {
    for (Transform* child : root.transform.Children()) {
      const auto* rect = child->Object().GetComponent<RectTransform>();
      Text* text = child->Object().GetComponent<Text>();
      // Anchored from 0 to 1, the label is as wide as the button plus sizeDelta.x. One at -40 is
      // already narrower than the button and is left alone.
      const bool spansButton =
          rect && rect->anchorMin.x == 0 && rect->anchorMax.x == 1 && rect->sizeDelta.x >= 0;
      if (!text || !spansButton) continue;
      // The larger value wins, so wider padding stays and a second pass changes nothing.
      text->padding = std::max(text->padding, margin);
      text->shrinkToFit = true;
    }
  }
  for (Transform* child : root.transform.Children()) KeepLabelsInsideButtons(child->Object(), margin);
}

}  // namespace vel::ui_build
