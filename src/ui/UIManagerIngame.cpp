/*
 * Drives the display during a run: score, power-up bar, bonus messages, level overlay, quality
 * indicator, and pooled objects placed over points in the world. World points go through
 * CanvasPositionOf and PlaceOnFlyingGroup, which share a canvas centre origin. Effects that can be
 * triggered again while still playing cancel their earlier tween and reset the scale, rotation or
 * size before starting anew. The level overlay reports to GameManager when it has finished filling
 * and when it has finished emptying.
 */
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "gameplay/GameManager.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/render/Camera.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "ui/MenuActions.h"
#include "ui/PowerupBonusLine.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr glm::vec2 POWERUP_BAR_SIZE{250.0f, 100.0f};
constexpr float SCORE_PULSE_TIME = 0.15f;
constexpr float BONUS_PULSE_TIME = 0.2f;
constexpr glm::vec3 PULSE_SCALE{1.2f, 1.2f, 1.0f};
constexpr float SCORE_RISE = 200.0f;
constexpr float SCORE_RISE_TIME = 0.5f;
// Each of these coins adds one on arrival, so a pickup is worth two.
constexpr int COINS_PER_PICKUP = 2;

constexpr float BONUS_MESSAGE_POP_TIME = 0.175f;
constexpr float BONUS_MESSAGE_STAY = 0.2f;
constexpr float LEVEL_OVERLAY_DELAY = 0.5f;
constexpr float LEVEL_OVERLAY_FILL_TIME = 0.5f;
constexpr float COG_TURN_TIME = 2.0f;

}  // namespace

void UIManager::ShowIngameMenu() {
  Show(ingameLevelOverlay, false);
  Show(ingameHud, true);
}

void UIManager::HideIngameMenu() { Show(ingameHud, false); }

void UIManager::OnScoreUpdated(std::int64_t score) {
  if (!ingameScoreLabel) return;
  ingameScoreLabel->text = std::to_string(score);
  // Zero, as at the start of a run, is written without a pulse.
  if (score <= 0) return;
  SceneObject& label = ingameScoreLabel->Object();
  // A pulse cut short leaves the label enlarged, so the scale is put back to one before the next;
  // otherwise quick scoring would start pulses from the wrong size.
  Tweens::Cancel(label);
  label.transform.localScale = GameConfig::VECTOR3_ONE;
  Tweens::Scale(label, PULSE_SCALE, SCORE_PULSE_TIME).SetEase(Ease::IN_OUT_QUAD).SetLoopPingPong(1);
}

// Turns a world point into canvas units measured from the screen centre. On a 1920 by 1080 screen
// with scale factor 2, the pixel (1440, 540) is (480, 0) from the centre and gives (240, 0).
// Without a main camera the centre itself is returned.
glm::vec2 UIManager::CanvasPositionOf(glm::vec3 worldPosition) const {
  const Camera* camera = Camera::Main();
  if (!camera) return glm::vec2(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition, Screen::width, Screen::height);
  const Canvas* canvas = flyingCurrencyGroup ? flyingCurrencyGroup->GetCanvas() : nullptr;
  // A missing canvas or a scale factor of zero or less counts as 1, which also avoids dividing by
  // zero.
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  return (glm::vec2(screen) - glm::vec2(Screen::width, Screen::height) * 0.5f) / scale;
}

// Resets rotation and scale as well as position, because a pooled object may still carry those of
// its last use. Callers that want another scale must set it afterwards.
void UIManager::PlaceOnFlyingGroup(SceneObject& object, glm::vec2 canvasPosition) {
  if (flyingCurrencyGroup) object.SetParent(&flyingCurrencyGroup->Object(), false);
  object.transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  object.transform.localScale = GameConfig::VECTOR3_ONE;
  object.transform.localPosition = {canvasPosition.x, canvasPosition.y, 0};
  if (auto* rect = object.GetComponent<RectTransform>()) {
    // Anchoring to the middle makes anchoredPosition count from the centre, as CanvasPositionOf
    // does.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = canvasPosition;
  }
}

void UIManager::CreateScoreIncrease(int score, glm::vec3 worldPosition) {
  PoolManager& pools = PoolManager::Instance();
  SceneObject* object = pools.GetUIObject(UI_OBJECT::SCORE_INCREASE);
  if (!object) return;
  Text* text = object->GetComponentInChildren<Text>();
  if (!text) {
    // An object without a Text can't show the score, so it goes straight back to the pool.
    pools.ReturnUIObject(UI_OBJECT::SCORE_INCREASE, *object);
    return;
  }
  currencyStringBuilder = "+";
  currencyStringBuilder += std::to_string(score);
  text->text = currencyStringBuilder;
  PlaceOnFlyingGroup(*object, CanvasPositionOf(worldPosition));
  auto* rect = object->GetComponent<RectTransform>();
  // Read after placing, since PlaceOnFlyingGroup has just set the height from which the text
  // rises.
  const float fromY = rect ? rect->anchoredPosition.y : 0.0f;
  Tweens::Value(object, fromY, fromY + SCORE_RISE, SCORE_RISE_TIME,
                [rect](float y) {
                  if (rect) rect->anchoredPosition.y = y;
                })
      .SetEase(Ease::IN_OUT_QUAD)
      .SetOnComplete([object] {
        // Taken off the canvas before the pool gets it back for reuse.
        object->SetParent(nullptr, true);
        PoolManager::Instance().ReturnUIObject(UI_OBJECT::SCORE_INCREASE, *object);
      });
}

void UIManager::CreateSpeechBubble(glm::vec3 worldPosition) {
  SceneObject* bubble = PoolManager::Instance().GetUIObject(UI_OBJECT::SPEECH_BUBBLE);
  if (!bubble) return;
  PlaceOnFlyingGroup(*bubble, CanvasPositionOf(worldPosition));
}

void UIManager::CreateIngameFlyingCurrency(glm::vec3 worldPosition) {
  // The offset of 0 starts both coins at the same point; only their random timing separates them.
  // The true makes each one add to the currency when it lands.
  CreateFlyingCurrency(CURRENCY_TYPE::COINS, COINS_PER_PICKUP, CanvasPositionOf(worldPosition), 0,
                       currencyAmountFlyToPosition, true, 0);
}

void UIManager::ShowIngameActivePowerup(POWERUP powerup, float duration) {
  if (powerup == POWERUP::NONE) return;
  // Index into ingamePowerupIcons. Any other power-up gives -1 and leaves the icons as they are,
  // though the bar still runs.
  const int icon = powerup == POWERUP::SUPER_POWER ? 1 : powerup == POWERUP::DRONE ? 0 : -1;
  if (icon >= 0) {
    for (int i = 0; i < static_cast<int>(ingamePowerupIcons.size()); ++i)
      Show(ingamePowerupIcons[i], i == icon);
  }
  RectTransform* bar = ingameActivePowerupProgressBar;
  if (bar) bar->sizeDelta = POWERUP_BAR_SIZE;
  Show(ingameActivePowerup, true);
  // Picking up a power-up while another is active replaces the countdown. Left running, the old
  // tween would also resize the bar and hide it when its own time ran out.
  if (ingameActivePowerupProgressBarAnimationId) Tweens::Cancel(ingameActivePowerupProgressBarAnimationId);
  ingameActivePowerupProgressBarAnimationId =
      Tweens::Value(bar ? &bar->Object() : nullptr, 1.0f, 0.0f, duration,
                    [bar](float v) {
                      // The tween runs from 1 to 0 as a share of the full width: at 0.5 the bar is
                      // 125 of 250 wide, and its height stays the same.
                      if (bar) bar->sizeDelta = {v * POWERUP_BAR_SIZE.x, POWERUP_BAR_SIZE.y};
                    })
          .SetOnComplete([this, bar] {
            if (bar) bar->sizeDelta = {0, POWERUP_BAR_SIZE.y};
            Show(ingameActivePowerup, false);
            // Zero stands for no running animation, which the checks on this id rely on.
            ingameActivePowerupProgressBarAnimationId = 0;
          })
          .Id();
}

// Ends the display early and leaves the same state as a countdown that ran out: an empty bar,
// hidden, with the id at zero.
void UIManager::HideActivePowerup() {
  if (ingameActivePowerupProgressBarAnimationId &&
      Tweens::IsTweening(ingameActivePowerupProgressBarAnimationId))
    Tweens::Cancel(ingameActivePowerupProgressBarAnimationId);
  ingameActivePowerupProgressBarAnimationId = 0;
  if (ingameActivePowerupProgressBar) ingameActivePowerupProgressBar->sizeDelta = {0, POWERUP_BAR_SIZE.y};
  Show(ingameActivePowerup, false);
}

void UIManager::ShowPowerupBonus(int bonus, POWERUP powerup) {
  if (!ingamePowerupBonusLabel) return;
  // The text is written even when there is no message object to pulse.
  WritePowerupBonusLine(ingamePowerupBonusLabel->text, bonus, powerup);
  if (!ingamePowerupBonusMessage) return;
  SceneObject& line = *ingamePowerupBonusMessage;
  Tweens::Cancel(line);
  line.transform.localScale = GameConfig::VECTOR3_ONE;
  line.SetActive(true);
  Tweens::Scale(line, PULSE_SCALE, BONUS_PULSE_TIME).SetEase(Ease::IN_OUT_QUAD).SetLoopPingPong(1);
}

void UIManager::HidePowerupBonus() {
  if (!ingamePowerupBonusMessage) return;
  Tweens::Cancel(*ingamePowerupBonusMessage);
  ingamePowerupBonusMessage->SetActive(false);
}

// Pops the message in, holds it and shrinks it again: 0.175 + 0.2 + 0.175 gives 0.55 seconds. It
// isn't deactivated afterwards, only left at a scale near zero.
void UIManager::ShowBonusMessage(const std::string& text) {
  if (!ingameBonusMessage) return;
  SceneObject& message = *ingameBonusMessage;
  // Stops a message still in either phase, so that its shrinking doesn't fight with the new pop.
  Tweens::Cancel(message);
  AudioManager::Instance().PlaySound(SOUND::SCORE, 0, true);
  if (ingameBonusMessageLabel) ingameBonusMessageLabel->text = "+" + text;
  message.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  message.SetActive(true);
  Tweens::Scale(message, GameConfig::VECTOR3_ONE, BONUS_MESSAGE_POP_TIME)
      .SetEase(Ease::OUT_BACK)
      .SetOnComplete([&message] {
        Tweens::Scale(message, GameConfig::VECTOR3_NEAR_ZERO, BONUS_MESSAGE_POP_TIME)
            .SetEase(Ease::IN_BACK)
            .SetDelay(BONUS_MESSAGE_STAY);
      });
}

// Fills the overlay from 0 to 1 and then tells GameManager, about one second after the call: half
// a second of delay and half a second of filling.
void UIManager::ShowIngameLevelOverlay(int level) {
  if (!ingameLevelOverlay) return;
  if (ingameLevelOverlayLabel) ingameLevelOverlayLabel->text = "LEVEL " + std::to_string(level);
  Image* fill = ingameLevelOverlayImage;
  if (fill) {
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
  }
  ingameLevelOverlay->SetActive(true);
  // The tween belongs to the overlay, not the image, so GameManager is still told when there is no
  // image to fill.
  Tweens::Value(ingameLevelOverlay, 0.0f, 1.0f, LEVEL_OVERLAY_FILL_TIME,
                [fill](float v) {
                  if (fill) fill->fillAmount = v;
                })
      .SetDelay(LEVEL_OVERLAY_DELAY)
      .SetOnComplete([] { GameManager::Instance().LevelOverlayVisible(); });
}

void UIManager::HideIngameLevelOverlay() {
  if (!ingameLevelOverlay) return;
  Image* fill = ingameLevelOverlayImage;
  if (fill) {
    // Emptying uses fill origin 1 where showing used 0.
    fill->fillOrigin = 1;
    fill->fillAmount = 1;
  }
  SceneObject* overlay = ingameLevelOverlay;
  Tweens::Value(overlay, 1.0f, 0.0f, LEVEL_OVERLAY_FILL_TIME, [fill](float v) {
    if (fill) fill->fillAmount = v;
  }).SetOnComplete([overlay] {
    GameManager::Instance().LevelOverlayHidden();
    // The overlay stays active until the fill has reached zero; deactivating it earlier would cut
    // the animation off.
    overlay->SetActive(false);
  });
}

void UIManager::HideIngameTutorialText() {
  if (ingameTutorialFinger) Tweens::Cancel(*ingameTutorialFinger);
  Show(ingameTutorial, false);
}

void UIManager::ShowQualityLevelIndicator() {
  if (!qualityLevelIndicator || !qualityLevelCogLeft || !qualityLevelCogRight) return;
  for (SceneObject* cog : {qualityLevelCogLeft, qualityLevelCogRight}) {
    // Both cogs restart from an unturned position, so showing the indicator twice doesn't stack
    // rotations.
    Tweens::Cancel(*cog);
    cog->transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  }
  qualityLevelIndicator->SetActive(true);
  // The cogs turn in opposite directions at the same speed, a full turn in two seconds.
  Tweens::RotateBy(*qualityLevelCogLeft, {0, 0, -360.0f}, COG_TURN_TIME).SetRepeat(0);
  Tweens::RotateBy(*qualityLevelCogRight, {0, 0, 360.0f}, COG_TURN_TIME).SetRepeat(0);
}

void UIManager::HideQualityLevelIndicator() {
  for (SceneObject* cog : {qualityLevelCogLeft, qualityLevelCogRight}) {
    // Each cog is checked on its own here, so one missing cog doesn't keep the other from being
    // stopped.
    if (cog) Tweens::Cancel(*cog);
  }
  Show(qualityLevelIndicator, false);
}

}  // namespace vel
