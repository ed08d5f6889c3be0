/*
 * Covers the screen at start-up with one image that fades away, and later with five panels that
 * slide, or fade when motion is reduced. SlideIn writes the caption, starts the panels and shows
 * the root; SlideOut sends the panels off but leaves the root active, and Hide switches it off.
 * The scene pointers may be null, and the part that needs a missing one is skipped.
 */
#include "ui/screens/TransitionScreen.h"

#include "config/GameConfig.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "services/MotionPreference.h"
#include "ui/LevelCaption.h"

namespace vel {

namespace {

constexpr float PANEL_OFFSET = 4000.0f;
constexpr float CAPTION_POP_TIME = 0.25f;

// Panels 0, 2 and 4 come from the left, 1 and 3 from the right.
float PanelSide(int index) { return index % 2 == 0 ? -1.0f : 1.0f; }

void SetPanelAlpha(RectTransform& panel, float alpha) {
  if (auto* image = panel.Object().GetComponent<Image>()) image->color.a = alpha;
}

// The panel's earlier tween is cancelled before the new one starts, or both would write its x.
// Alpha goes back to 1 because a FadePanel before this may have left it at 0. The tween keeps a
// reference to the panel, which has to outlive it.
void SlidePanel(RectTransform& panel, float from, float to, Ease ease) {
  panel.anchoredPosition.x = from;
  Tweens::Cancel(panel.Object());
  SetPanelAlpha(panel, 1.0f);
  Tweens::Value(&panel.Object(), from, to, TransitionScreen::SLIDE_TIME, [&panel](float x) {
    panel.anchoredPosition.x = x;
  }).SetEase(ease);
}

// With reduced motion the panels stand over the screen and fade in or out in the slide's time.
void FadePanel(RectTransform& panel, float from, float to) {
  panel.anchoredPosition.x = 0.0f;
  Tweens::Cancel(panel.Object());
  SetPanelAlpha(panel, from);
  auto* image = panel.Object().GetComponent<Image>();
  if (!image) return;
  // Only the alpha differs from the present colour, so the fade leaves the panel's tint as it is.
  Color target = image->color;
  target.a = to;
  Tweens::ColorTo(panel.Object(), target, TransitionScreen::SLIDE_TIME).SetEase(Ease::IN_OUT_SINE);
}

}  // namespace

void TransitionScreen::Cover() const {
  if (coverImage) coverImage->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  if (coverRect) coverRect->Object().SetActive(true);
}

void TransitionScreen::FadeOutCover() const {
  if (!coverRect) return;
  SceneObject& overlay = coverRect->Object();
  if (coverImage) coverImage->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  overlay.SetActive(true);
  // The colour tween runs on the image's own object when there is one; what is switched off at the
  // end is the rect's object.
  SceneObject& faded = coverImage ? coverImage->Object() : overlay;
  Tweens::ColorTo(faded, Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT), GameConfig::TIME_TRANSITION)
      .SetEase(GameConfig::ANIMATION_TRANSITION)
      .SetOnComplete([&overlay] { overlay.SetActive(false); });
}

void TransitionScreen::SlideIn(int level) const {
  if (level > 0 && label) {
    WriteLevelCaption(textBuilder, level);
    label->text = textBuilder;
    SceneObject& caption = label->Object();
    Tweens::Cancel(caption);
    caption.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    Tweens::Scale(caption, GameConfig::VECTOR3_ONE, CAPTION_POP_TIME).SetEase(Ease::OUT_BACK);
  }
  AudioManager::Instance().PlaySound(SOUND::WHOOSH);
  const bool still = MotionPreference::Reduced();
  // The caption simply appears rather than popping in.
  if (still && level > 0 && label) {
    // Stops the pop started above, which would go on writing the scale after it is set to full
    // size here.
    Tweens::Cancel(label->Object());
    label->Object().transform.localScale = GameConfig::VECTOR3_ONE;
  }
  for (int i = 0; i < 5; ++i) {
    if (!panels[i]) continue;
    if (still) {
      FadePanel(*panels[i], 0.0f, 1.0f);
    } else {
      // Panel 0 starts at -4000 and panel 1 at 4000; both come to rest at 0.
      SlidePanel(*panels[i], PanelSide(i) * PANEL_OFFSET, 0.0f, Ease::OUT_QUAD);
    }
  }
  if (root) root->SetActive(true);
}

void TransitionScreen::SlideOut(bool hideText) const {
  const bool still = MotionPreference::Reduced();
  if (hideText && label && still) {
    label->Object().transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  } else if (hideText && label) {
    Tweens::Scale(label->Object(), GameConfig::VECTOR3_NEAR_ZERO, CAPTION_POP_TIME).SetEase(Ease::IN_BACK);
  }
  for (int i = 0; i < 5; ++i) {
    if (!panels[i]) continue;
    if (still) {
      FadePanel(*panels[i], 1.0f, 0.0f);
    } else {
      // The minus sign makes a panel leave on the side opposite to the one it came from: panel 0
      // goes from 0 to 4000, panel 1 from 0 to -4000.
      SlidePanel(*panels[i], 0.0f, -PanelSide(i) * PANEL_OFFSET, Ease::IN_QUAD);
    }
  }
}

void TransitionScreen::Hide() const {
  if (root) root->SetActive(false);
}

}  // namespace vel
