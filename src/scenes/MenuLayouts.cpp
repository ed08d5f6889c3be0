/*
 * Builds the main menu, the coin counter, the pause menu and the exit question as trees of scene
 * objects under a parent the caller passes in. Each builder creates its objects, binds their
 * clicks to UIManager methods and stores pointers in the UIManager, through which later code
 * reaches them. The two menus and the exit question are left inactive, while the coin counter
 * stays as built. Other layouts rely on this one: the sign-in label needs ui.signIn.button from
 * the main menu, and the record button needs ui.pause.root from the pause menu.
 */
#include "config/GameConfig.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/AnimatedUIElement.h"
#include "ui/IconGlyphs.h"
#include "ui/TimerButton.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

using ui_build::Bind;

void BuildTitle(SceneObject& menu) {
  using namespace ui_build;
  // Hangs from the top edge by its upper side: it starts 210 down and is 180 high, so it ends at
  // 390. The tagline starts at 385, so moving or resizing one means checking the other.
  RectTransform& title = MakeRect("Title", menu, TOP, TOP, {0.5f, 1}, {0, -210}, {700, 180});
  Text& name = AddText(title, "Vellorin", 124, WHITE);
  name.bold = true;
  name.shadowColor = SHADOW;
  name.shadowOffset = {6, -9};
  name.raycastTarget = false;
  // Narrower than the title, so a long translation shrinks rather than running to the screen's edges.
  RectTransform& tagline = MakeRect("Tagline", menu, TOP, TOP, {0.5f, 1}, {0, -385}, {600, 60});
  Text& line = AddLocalizedText(tagline, text_keys::TAGLINE, 40, WHITE);
  line.shadowColor = SHADOW;
  line.raycastTarget = false;
}

// The gift button counts down to the next gift and shows "Open" when it is due.
void BuildGiftButton(UIManager& ui, SceneObject& row) {
  using namespace ui_build;
  // Made without icon or caption, because the two children below fill the button instead and the
  // timer needs a pointer to each of them.
  Button& button = MakeButton(row, "MainMenuGiftClicked", CENTRE, {0, 0}, {150, 150}, SECONDARY, {}, {}, 0);
  Bind(button, ui, &UIManager::MainMenuGiftClicked);
  auto& timer = button.Object().AddComponent<TimerButton>();
  timer.button = &button;
  RectTransform& icon = MakeFullRect("Icon", button.Object());
  AddText(icon, std::string(icons::ICON_GIFT), 76, WHITE).raycastTarget = false;
  timer.icon = &icon.Object();
  RectTransform& time = MakeFullRect("Time", button.Object());
  timer.timerLabel = &AddText(time, "", 40, WHITE);
  timer.timerLabel->bold = true;
  timer.timerLabel->wrap = false;
  timer.timerLabel->raycastTarget = false;
  // The timer holds the countdown twice: timerLabel is the Text to write into, label the object to
  // show or hide.
  timer.label = &time.Object();
  // Icon and countdown both cover the whole button, so only one may be active at a time; the icon
  // is the one showing at first.
  time.Object().SetActive(false);
  ui.mainMenu.giftTimerButton = &timer;
}

}  // namespace

void BuildMainMenu(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("MainMenu", safeArea);
  ui.mainMenu.root = &menu.Object();
  BuildTitle(menu.Object());
  Button& play = MakeButton(menu.Object(), "MainMenuPlayClicked", BOTTOM, {0, 480}, {460, 170}, PRIMARY,
                            icons::ICON_PLAY, text_keys::PLAY, 80);
  Bind(play, ui, &UIManager::MainMenuPlayClicked);
  // The order of ui.mainButtons decides which button Enter answers first. Play goes to the back,
  // so the service windows, which insert themselves at the front, stay ahead of it.
  ui.mainButtons.push_back(&play);
  // The row under Play, centred by the menu on whatever of it shows.
  RectTransform& row = MakeRect("ButtonRow", menu.Object(), BOTTOM, BOTTOM, CENTRE, {0, 250}, {600, 150});
  ui.mainMenu.buttonRow = &row.Object();
  BuildGiftButton(ui, row.Object());
  // All three buttons of the row are made at {0, 0}, since their places depend on which of them
  // show. Together they take 450 of the row's 600 units.
  Bind(MakeButton(row.Object(), "MainMenuSettingsClicked", CENTRE, {0, 0}, {150, 150}, SECONDARY,
                  icons::ICON_SETTINGS, {}, 70),
       ui, &UIManager::MainMenuSettingsClicked);
  Button& games = MakeButton(row.Object(), "MainMenuSocialClicked", CENTRE, {0, 0}, {150, 150}, SECONDARY,
                             icons::ICON_GOOGLE_PLAY_GAMES, {}, 70);
  Bind(games, ui, &UIManager::MainMenuSocialClicked);
  ui.signIn.button = &games.Object();
  menu.Object().SetActive(false);
}

void BuildCoinCounter(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  Button& counter =
      MakeButton(safeArea, "CurrencyAmountClicked", TOP_RIGHT, {-150, -80}, {260, 96}, BADGE, {}, {}, 0);
  Bind(counter, ui, &UIManager::CurrencyAmountClicked);
  // Stretched over the badge but 24 narrower and shifted 12 to the left: on a badge 260 wide the
  // text runs from 0 to 236, so the right-aligned amount ends 24 short of the edge.
  RectTransform& label = MakeRect("Amount", counter.Object(), {0, 0}, {1, 1}, CENTRE, {-12, 0}, {-24, 0});
  ui.coinCounter.label = &AddText(label, "0", 58, WHITE);
  ui.coinCounter.label->align = Text::Align::RIGHT;
  ui.coinCounter.label->bold = true;
  ui.coinCounter.label->wrap = false;
  ui.coinCounter.label->raycastTarget = false;
  ui.coinCounter.root = &counter.Object();
  ui.coinCounter.button = &counter;
}

void BuildPauseMenu(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("PauseMenu", canvas);
  ui.pause.root = &menu.Object();
  MakeDimmer("Background", menu.Object());
  // Resume stands right under the title.
  RectTransform& window = MakeWindow("Window", menu.Object(), {600, 370}, text_keys::PAUSED);
  // Wide enough for the longest translation at its own size beside the icon.
  Button& resume = MakeButton(window.Object(), "PauseMenuUnpauseClicked", BOTTOM, {0, 110}, {520, 150},
                              PRIMARY, icons::ICON_PLAY, text_keys::RESUME, 66);
  Bind(resume, ui, &UIManager::PauseMenuUnpauseClicked);
  ui.mainButtons.push_back(&resume);
  auto& pop = resume.Object().AddComponent<AnimatedUIElement>();
  pop.buttonRect = resume.Object().GetComponent<RectTransform>();
  pop.easingIn = Ease::OUT_BACK;
  pop.durationIn = GameConfig::TIME_ANIMATION_BUTTON_APPEAR;
  menu.Object().SetActive(false);
}

void BuildExitQuestion(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  Image& dim = MakeDimmer("DialogBackground", canvas);
  ui.exitQuestion.background = &dim.Object();
  // Background and window are siblings on the canvas, not parent and child, so each is hidden here
  // by itself and both have to be switched to show or close the question.
  dim.Object().SetActive(false);
  RectTransform& window = MakeWindow("ExitGameMenu", canvas, {640, 520}, {});
  ui.exitQuestion.window = &window.Object();
  RectTransform& icon = MakeRect("Icon", window.Object(), TOP, TOP, {0.5f, 1}, {0, -40}, {200, 110});
  AddText(icon, std::string(icons::ICON_QUIT), 90, SECONDARY).raycastTarget = false;
  RectTransform& question = MakeRect("Question", window.Object(), TOP, TOP, {0.5f, 1}, {0, -160}, {560, 150});
  Text& text = AddLocalizedText(question, text_keys::EXIT_GAME_QUESTION, 48, INK);
  text.bold = true;
  text.raycastTarget = false;
  // The two answers are 240 wide with centres 280 apart, which leaves a gap of 40. Neither is
  // added to ui.mainButtons here.
  Bind(MakeButton(window.Object(), "ExitGameMenuYesClicked", BOTTOM, {-140, 110}, {240, 130}, MUTED,
                  icons::ICON_OK, text_keys::YES, 52),
       ui, &UIManager::ExitGameMenuYesClicked);
  Bind(MakeButton(window.Object(), "ExitGameMenuNoClicked", BOTTOM, {140, 110}, {240, 130}, PRIMARY,
                  icons::ICON_CLOSE, text_keys::NO, 52),
       ui, &UIManager::ExitGameMenuNoClicked);
  window.Object().SetActive(false);
}

}  // namespace vel
