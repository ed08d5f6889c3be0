#pragma once
#include <array>
#include <string>

namespace vel {

class Image;
class RectTransform;
class SceneObject;
class Text;

// The start-up cover, which fades out once the scene is ready, and the
// transition of five panels that slide in over the screen and out again,
// with the new level's caption between two levels.
class TransitionScreen {
 public:
  // How long the panels take to cover the screen, and to uncover it.
  static constexpr float SLIDE_TIME = 0.5f;

  explicit TransitionScreen(std::string& textBuilder) : textBuilder(textBuilder) {}

  RectTransform* coverRect = nullptr;
  Image* coverImage = nullptr;
  SceneObject* root = nullptr;
  std::array<RectTransform*, 5> panels{};
  Text* label = nullptr;

  // The canvas starts fully covered.
  void Cover() const;
  void FadeOutCover() const;
  // With a level above 0 its caption pops in.
  void SlideIn(int level) const;
  void SlideOut(bool hideText) const;
  void Hide() const;

 private:
  std::string& textBuilder;
};

}  // namespace vel
