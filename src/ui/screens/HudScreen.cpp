/*
 * Drives what the player sees during a run: score, power-up bar, bonus lines, countdown and level
 * overlay. The score and bonus animations first cancel the one before on the same object and reset
 * its scale, so quick repeats do not pile up. The countdown and the level overlay also report to
 * GameManager when they end, so the game's flow depends on their finishing. The power-up bar's
 * tween is tracked by its id, with 0 for none.
 */
#include "ui/screens/HudScreen.h"

#include "config/GameConfig.h"
#include "gameplay/GameManager.h"
#include "platform/Tween.h"
#include "services/AudioManager.h"
#include "ui/LevelCaption.h"
#include "ui/MenuActions.h"
#include "ui/PowerupBonusLine.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr glm::vec2 POWERUP_BAR_SIZE{250.0f, 100.0f};
constexpr float SCORE_PULSE_TIME = 0.15f;
constexpr float BONUS_PULSE_TIME = 0.2f;
constexpr glm::vec3 PULSE_SCALE{1.2f, 1.2f, 1.0f};
constexpr float COUNTDOWN_STEP = 0.375f;
constexpr float BONUS_MESSAGE_POP_TIME = 0.175f;
constexpr float BONUS_MESSAGE_STAY = 0.2f;
constexpr float LEVEL_OVERLAY_DELAY = 0.5f;
constexpr float LEVEL_OVERLAY_FILL_TIME = 0.5f;
constexpr float COG_TURN_TIME = 2.0f;

}  // namespace

void HudScreen::Show() const {
  menu_actions::Show(levelOverlay, false);
  menu_actions::Show(root, true);
}

void HudScreen::Hide() const { menu_actions::Show(root, false); }

void HudScreen::ShowBeforeCountdown() const {
  menu_actions::Show(tapIndicator, true);
  Show();
  // Written before the routine starts, as the label may still read "Go!" from the last countdown.
  if (countdownLabel) countdownLabel->text = "3";
  menu_actions::Show(countdown, true);
}

Routine HudScreen::StartGameCountdown() const {
  // Four steps of 0.375 seconds each, so the game starts about 1.5 seconds after the first.
  for (const char* step : {"3", "2", "1", "Go!"}) {
    if (countdownLabel) countdownLabel->text = step;
    co_await WaitSeconds{COUNTDOWN_STEP};
  }
  if (countdown) countdown->SetActive(false);
  GameManager::Instance().StartGame();
}

void HudScreen::ShowScore(std::int64_t score) const {
  if (!scoreLabel) return;
  scoreLabel->text = std::to_string(score);
  // A score of zero or less is written without a pulse.
  if (score <= 0) return;
  SceneObject& label = scoreLabel->Object();
  Tweens::Cancel(label);
  // A pulse cut short leaves the label enlarged; without this the next one would start from that
  // size and return to it.
  label.transform.localScale = GameConfig::VECTOR3_ONE;
  Tweens::Scale(label, PULSE_SCALE, SCORE_PULSE_TIME).SetEase(Ease::IN_OUT_QUAD).SetLoopPingPong(1);
}

void HudScreen::ShowActivePowerup(POWERUP powerup, float duration) {
  if (powerup == POWERUP::NONE) return;
  // An index into powerupIcons: 0 for DRONE, 1 for SUPER_POWER. Another power-up gives -1, which
  // leaves the icons as they are while the bar still runs.
  const int icon = powerup == POWERUP::SUPER_POWER ? 1 : powerup == POWERUP::DRONE ? 0 : -1;
  if (icon >= 0) {
    for (int i = 0; i < static_cast<int>(powerupIcons.size()); ++i)
      menu_actions::Show(powerupIcons[i], i == icon);
  }
  RectTransform* bar = powerupProgressBar;
  if (bar) bar->sizeDelta = POWERUP_BAR_SIZE;
  menu_actions::Show(activePowerup, true);
  // Left running, the former tween would on its end hide the new power-up and clear the new
  // tween's id.
  if (powerupProgressBarAnimationId) Tweens::Cancel(powerupProgressBarAnimationId);
  powerupProgressBarAnimationId =
      Tweens::Value(bar ? &bar->Object() : nullptr, 1.0f, 0.0f, duration,
                    [bar](float v) {
                      // The width follows v while the height stays, so at 0.5 the bar is 125 wide.
                      if (bar) bar->sizeDelta = {v * POWERUP_BAR_SIZE.x, POWERUP_BAR_SIZE.y};
                    })
          .SetOnComplete([this, bar] {
            if (bar) bar->sizeDelta = {0, POWERUP_BAR_SIZE.y};
            menu_actions::Show(activePowerup, false);
            powerupProgressBarAnimationId = 0;
          })
          .Id();
}

void HudScreen::HideActivePowerup() {
  if (powerupProgressBarAnimationId && Tweens::IsTweening(powerupProgressBarAnimationId))
    Tweens::Cancel(powerupProgressBarAnimationId);
  powerupProgressBarAnimationId = 0;
  if (powerupProgressBar) powerupProgressBar->sizeDelta = {0, POWERUP_BAR_SIZE.y};
  menu_actions::Show(activePowerup, false);
}

void HudScreen::ShowPowerupBonus(int bonus, POWERUP powerup) const {
  if (!powerupBonusLabel) return;
  WritePowerupBonusLine(powerupBonusLabel->text, bonus, powerup);
  if (!powerupBonusMessage) return;
  SceneObject& line = *powerupBonusMessage;
  Tweens::Cancel(line);
  line.transform.localScale = GameConfig::VECTOR3_ONE;
  line.SetActive(true);
  Tweens::Scale(line, PULSE_SCALE, BONUS_PULSE_TIME).SetEase(Ease::IN_OUT_QUAD).SetLoopPingPong(1);
}

void HudScreen::HidePowerupBonus() const {
  if (!powerupBonusMessage) return;
  Tweens::Cancel(*powerupBonusMessage);
  powerupBonusMessage->SetActive(false);
}

void HudScreen::ShowBonusMessage(const std::string& text) const {
  if (!bonusMessage) return;
  SceneObject& message = *bonusMessage;
  // This also stops the delayed shrink of an earlier message, which would otherwise scale the new
  // one away.
  Tweens::Cancel(message);
  AudioManager::Instance().PlaySound(SOUND::SCORE, 0, true);
  if (bonusMessageLabel) bonusMessageLabel->text = "+" + text;
  message.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  message.SetActive(true);
  Tweens::Scale(message, GameConfig::VECTOR3_ONE, BONUS_MESSAGE_POP_TIME)
      .SetEase(Ease::OUT_BACK)
      .SetOnComplete([&message] {
        // The message ends tiny but still active. Popping in, staying and shrinking take 0.175,
        // 0.2 and 0.175 seconds, 0.55 in all.
        Tweens::Scale(message, GameConfig::VECTOR3_NEAR_ZERO, BONUS_MESSAGE_POP_TIME)
            .SetEase(Ease::IN_BACK)
            .SetDelay(BONUS_MESSAGE_STAY);
      });
}

void HudScreen::ShowLevelOverlay(int level) const {
  if (!levelOverlay) return;
  if (levelOverlayLabel) WriteLevelCaption(levelOverlayLabel->text, level);
  Image* fill = levelOverlayImage;
  if (fill) {
    // Hiding uses origin 1 instead, so the fill drains towards the other end rather than back the
    // way it came.
    fill->fillOrigin = 0;
    fill->fillAmount = 0;
  }
  levelOverlay->SetActive(true);
  // The tween hangs on the overlay, not on its image, so GameManager is told even when there is no
  // image to fill. With the delay that comes about one second after the call.
  Tweens::Value(levelOverlay, 0.0f, 1.0f, LEVEL_OVERLAY_FILL_TIME,
                [fill](float v) {
                  if (fill) fill->fillAmount = v;
                })
      .SetDelay(LEVEL_OVERLAY_DELAY)
      .SetOnComplete([] { GameManager::Instance().LevelOverlayVisible(); });
}

void HudScreen::HideLevelOverlay() const {
  if (!levelOverlay) return;
  Image* fill = levelOverlayImage;
  if (fill) {
    fill->fillOrigin = 1;
    fill->fillAmount = 1;
  }
  SceneObject* overlay = levelOverlay;
  Tweens::Value(overlay, 1.0f, 0.0f, LEVEL_OVERLAY_FILL_TIME, [fill](float v) {
    if (fill) fill->fillAmount = v;
  }).SetOnComplete([overlay] {
    // GameManager is told while the overlay is still active; only then is it switched off.
    GameManager::Instance().LevelOverlayHidden();
    overlay->SetActive(false);
  });
}

void HudScreen::HideTutorialText() const {
  if (tutorialFinger) Tweens::Cancel(*tutorialFinger);
  menu_actions::Show(tutorial, false);
}

void HudScreen::ShowQualityIndicator() const {
  if (!qualityIndicator || !qualityCogLeft || !qualityCogRight) return;
  for (SceneObject* cog : {qualityCogLeft, qualityCogRight}) {
    // Stopping and straightening both cogs first lets a repeated call start again from the same
    // pose, without a second turn on top of the first.
    Tweens::Cancel(*cog);
    cog->transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  }
  qualityIndicator->SetActive(true);
  Tweens::RotateBy(*qualityCogLeft, {0, 0, -360.0f}, COG_TURN_TIME).SetRepeat(0);
  // Equal and opposite turns over the same time keep the two cogs in step, like meshed gears.
  Tweens::RotateBy(*qualityCogRight, {0, 0, 360.0f}, COG_TURN_TIME).SetRepeat(0);
}

void HudScreen::HideQualityIndicator() const {
  for (SceneObject* cog : {qualityCogLeft, qualityCogRight}) {
    // Each cog is checked by itself, so one that is present is stopped even if the other is
    // missing.
    if (cog) Tweens::Cancel(*cog);
  }
  menu_actions::Show(qualityIndicator, false);
}

}  // namespace vel
