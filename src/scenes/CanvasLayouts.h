#pragma once

namespace vel {

class Button;
class SceneObject;
class UIManager;

// The parts of the main canvas, laid out for a portrait reference of 750 × 1334
// canvas units that matches the screen's width; each fills in the UIManager
// references of its part. safeArea holds what must stay clear of the screen's
// insets; the covers go over the whole canvas.
void BuildMainMenu(UIManager& ui, SceneObject& safeArea);
void BuildCoinCounter(UIManager& ui, SceneObject& safeArea);
// The inventory's carousel of balls, under the coin counter.
void BuildInventoryMenu(UIManager& ui, SceneObject& safeArea);
// The gift menu under the coin counter, and the notification question that may follow it.
void BuildGiftMenu(UIManager& ui, SceneObject& safeArea);
void BuildNotificationQuestion(UIManager& ui, SceneObject& canvas);
void BuildIngameHud(UIManager& ui, SceneObject& safeArea);
void BuildPauseMenu(UIManager& ui, SceneObject& canvas);
void BuildExitQuestion(UIManager& ui, SceneObject& canvas);
// The settings window with its main, language and credits pages.
void BuildSettingsMenu(UIManager& ui, SceneObject& canvas);
// The settings page of the volumes and the comfort switches, inside the
// settings window; the page's first control, where the keys start, is returned.
Button& BuildComfortPage(UIManager& ui, SceneObject& window);
void BuildContinueMenu(UIManager& ui, SceneObject& canvas);
// Under the coin counter; its dimmer reaches over the screen's insets.
void BuildGameEndMenu(UIManager& ui, SceneObject& safeArea);
void BuildTransition(UIManager& ui, SceneObject& canvas);
void BuildMessageOverlay(UIManager& ui, SceneObject& canvas);
void BuildStartupCover(UIManager& ui, SceneObject& canvas);
// The games service's screens, the cross-promotion panel and the consent popup, back to front.
void BuildServiceWindows(UIManager& ui, SceneObject& canvas);
// The caption under the main menu's games-service button, which reads "Sign in" or "Sign out".
void BuildSignInLabel(UIManager& ui);
// The card over the share picture, on a canvas of its own that only the
// screenshot camera draws: the game's name, the score and the best score.
void BuildShareCard(UIManager& ui, SceneObject& screenshotCamera);

}  // namespace vel
