#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "services/AudioManager.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

constexpr float PANEL_OFFSET = 4000.0f;
constexpr float PANEL_SLIDE_TIME = 0.5f;
constexpr float CAPTION_POP_TIME = 0.25f;
constexpr float COUNTDOWN_STEP = 0.375f;
constexpr glm::vec2 ICON_REST{0.0f, 75.0f};
constexpr float ICON_HOP_HEIGHT = 60.0f;
constexpr float ICON_HOP_UP_TIME = 0.2f;
constexpr float ICON_HOP_DOWN_TIME = 0.4f;
constexpr float ICON_HOP_EVERY = 0.85f;
constexpr float ICON_SPIN_TIME = 1.5f;

// Panels 0, 2 and 4 come from the left, 1 and 3 from the right.
float PanelSide(int index) { return index % 2 == 0 ? -1.0f : 1.0f; }

void SlidePanel(RectTransform& panel, float from, float to, Ease ease) {
  panel.anchoredPosition.x = from;
  Tweens::Cancel(panel.Object());
  Tweens::Value(&panel.Object(), from, to, PANEL_SLIDE_TIME, [&panel](float x) {
    panel.anchoredPosition.x = x;
  }).SetEase(ease);
}

void MoveIcon(RectTransform& icon, glm::vec2 from, glm::vec2 to, float duration, Ease ease) {
  Tweens::Value(&icon.Object(), glm::vec3(from, 0), glm::vec3(to, 0), duration, [&icon](glm::vec3 p) {
    icon.anchoredPosition = glm::vec2(p);
  }).SetEase(ease);
}

}  // namespace

void UIManager::TweenOutTransitionOverlay() {
  if (!transitionOverlayRect) return;
  SceneObject& overlay = transitionOverlayRect->Object();
  if (transitionOverlayImage) transitionOverlayImage->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  overlay.SetActive(true);
  SceneObject& faded = transitionOverlayImage ? transitionOverlayImage->Object() : overlay;
  Tweens::ColorTo(faded, Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT), GameConfig::TIME_TRANSITION)
      .SetEase(GameConfig::ANIMATION_TRANSITION)
      .SetOnComplete([&overlay] { overlay.SetActive(false); });
}

void UIManager::ShowTransition(int level) {
  if (level > 0 && transitionLabel) {
    currencyStringBuilder = "LEVEL ";
    currencyStringBuilder += std::to_string(level);
    transitionLabel->text = currencyStringBuilder;
    SceneObject& caption = transitionLabel->Object();
    Tweens::Cancel(caption);
    caption.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    Tweens::Scale(caption, GameConfig::VECTOR3_ONE, CAPTION_POP_TIME).SetEase(Ease::OUT_BACK);
  }
  AudioManager::Instance().PlaySound(SOUND::WHOOSH);
  for (int i = 0; i < 5; ++i) {
    if (transitionParts[i])
      SlidePanel(*transitionParts[i], PanelSide(i) * PANEL_OFFSET, 0.0f, Ease::OUT_QUAD);
  }
  if (transition) transition->SetActive(true);
  Tweens::DelayedCall(&Object(), PANEL_SLIDE_TIME, [this] { BehindTransitionCover(); });
}

void UIManager::BehindTransitionCover() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
      MainMenuToGameplay();
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      if (tapIndicator) tapIndicator->SetActive(false);
      GameManager::Instance().LevelOverlayVisible();
      break;
    case GAMESTATE::LOADING_PLAY_AGAIN:
      HideGameEndMenu();
      GameManager::Instance().ResetGameArea();
      PrepareRunBehindCover();
      break;
    default:
      // The transition owns its cover: whatever moved the menus meanwhile, it does not stay.
      HideTransition(false);
      break;
  }
}

void UIManager::HideTransition(bool hideText) {
  if (hideText && transitionLabel) {
    Tweens::Scale(transitionLabel->Object(), GameConfig::VECTOR3_NEAR_ZERO, CAPTION_POP_TIME)
        .SetEase(Ease::IN_BACK);
  }
  for (int i = 0; i < 5; ++i) {
    if (transitionParts[i])
      SlidePanel(*transitionParts[i], 0.0f, -PanelSide(i) * PANEL_OFFSET, Ease::IN_QUAD);
  }
  Tweens::DelayedCall(&Object(), PANEL_SLIDE_TIME, [this] { AfterTransition(); });
}

void UIManager::AfterTransition() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
    case GAMESTATE::LOADING_PLAY_AGAIN:
      StartRoutine(StartGameCountdownTimer());
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      GameManager::Instance().LevelOverlayHidden();
      break;
    default:
      break;
  }
  if (transition) transition->SetActive(false);
}

Routine UIManager::StartGameCountdownTimer() {
  for (const char* step : {"3", "2", "1", "Go!"}) {
    if (ingameCountdownLabel) ingameCountdownLabel->text = step;
    co_await WaitSeconds{COUNTDOWN_STEP};
  }
  if (ingameCountdown) ingameCountdown->SetActive(false);
  GameManager::Instance().StartGame();
}

void UIManager::ShowMessageOverlay(const std::string& text, bool showIcon, std::string_view icon,
                                   bool autoClose, bool iconRotate) {
  if (!messageOverlay) return;
  if (messageOverlayLabel) messageOverlayLabel->text = text;
  messageOverlay->SetActive(true);
  StopRoutine(messageIconHop);
  if (messageOverlayIcon) {
    SceneObject& iconObject = messageOverlayIcon->Object();
    const bool wasMoving = Tweens::IsTweening(iconObject);
    Tweens::Cancel(iconObject);
    if (showIcon) {
      if (messageOverlayIconLabel) messageOverlayIconLabel->text = icon;
      iconObject.SetActive(true);
      messageOverlayIcon->anchoredPosition = ICON_REST;
      iconObject.transform.localRotation = GameConfig::QUATERNION_IDENTITY;
      if (iconRotate) {
        Tweens::RotateBy(iconObject, {0, 0, -360.0f}, ICON_SPIN_TIME).SetRepeat(0);
      } else {
        messageIconHop = StartRoutine(HopMessageIcon());
      }
    } else {
      if (wasMoving) messageOverlayIcon->anchoredPosition = ICON_REST;
      iconObject.SetActive(false);
    }
  }
  if (autoClose) StartRoutine(WaitAndHideMessageOverlay());
}

Routine UIManager::HopMessageIcon() {
  RectTransform& icon = *messageOverlayIcon;
  const glm::vec2 top = ICON_REST + glm::vec2(0.0f, ICON_HOP_HEIGHT);
  while (true) {
    co_await WaitSeconds{ICON_HOP_EVERY};
    icon.anchoredPosition = ICON_REST;
    MoveIcon(icon, ICON_REST, top, ICON_HOP_UP_TIME, Ease::OUT_QUAD);
    Tweens::DelayedCall(&icon.Object(), ICON_HOP_UP_TIME, [&icon, top] {
      MoveIcon(icon, top, ICON_REST, ICON_HOP_DOWN_TIME, Ease::OUT_BOUNCE);
    });
  }
}

// Neither kept nor cancelled: an earlier message's wait also closes a later one.
Routine UIManager::WaitAndHideMessageOverlay() {
  co_await WaitSeconds{GameConfig::TIME_MESSAGE_OVERLAY_AUTOCLOSE};
  HideMessageOverlay();
}

void UIManager::HideMessageOverlay() {
  StopRoutine(messageIconHop);
  if (messageOverlayIcon) Tweens::Cancel(messageOverlayIcon->Object());
  if (messageOverlay) messageOverlay->SetActive(false);
}

}  // namespace vel
