/*
 * Builds the two menus that can end a run: the question whether to continue, with its countdown,
 * video offer and price, and the game-over window with scores, confetti and further buttons. Both
 * create their objects in code, bind each button to a UIManager operation and store in ui the
 * labels and images that change later. Texts such as the price and the best score start empty and
 * wait to be filled through those references. Both menus end up inactive, so building them shows
 * nothing.
 */
#include "config/GameConfig.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "scenes/WatchButtonLayout.h"
#include "text/TextKeys.h"
#include "ui/Confetti.h"
#include "ui/IconGlyphs.h"
#include "ui/IgnoreSafeArea.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr int CONFETTI_PIECES = 60;
constexpr float CONTINUE_WINDOW_HEIGHT = 960;
constexpr float VIDEO_OFFER_HEIGHT = 200;
constexpr Color CONFETTI_COLORS[] = {{1.0f, 0.36f, 0.4f, 1},
                                     {1.0f, 0.8f, 0.15f, 1},
                                     {0.3f, 0.8f, 0.45f, 1},
                                     {0.25f, 0.6f, 1.0f, 1},
                                     {0.8f, 0.45f, 1.0f, 1}};

using ui_build::Bind;

// For short texts on one line; touches pass through to whatever lies beneath.
Text& AddInkText(RectTransform& rect, const std::string& text, float fontSize) {
  Text& label = ui_build::AddText(rect, text, fontSize, INK);
  label.raycastTarget = false;
  label.wrap = false;
  return label;
}

void BuildConfetti(UIManager& ui, SceneObject& parent) {
  using namespace ui_build;
  RectTransform& area = MakeFullRect("FxConfetti", parent);
  auto& confetti = area.Object().AddComponent<Confetti>();
  for (int i = 0; i < CONFETTI_PIECES; ++i) {
    // Shape alternates by 2 and colour by 5, so the ten combinations repeat every ten pieces, and
    // 60 pieces hold six of each.
    RectTransform& piece = MakeRect("Piece", area.Object(), CENTRE, CENTRE, CENTRE, {0, 0},
                                    i % 2 ? glm::vec2(18, 30) : glm::vec2(24, 14));
    // The 5 must match the length of CONFETTI_COLORS; a larger number would read past its end.
    AddImage(piece, CONFETTI_COLORS[i % 5]).raycastTarget = false;
    confetti.pieces.push_back(&piece);
  }
  ui.gameEnd.confetti = &area.Object();
  // The pieces all start at the centre and stay hidden with their area until it is activated.
  area.Object().SetActive(false);
}

}  // namespace

void BuildContinueMenu(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  Popup& popup = MakePopup("ContinueGameMenu", canvas);
  RectTransform& root = *popup.Object().GetComponent<RectTransform>();
  // The popup's background becomes a button of its own, so a tap beside the window is an answer
  // too.
  auto& backgroundTap = popup.popupBackgroundImage->Object().AddComponent<Button>();
  backgroundTap.handler = "ContinueGameMenuBackgroundClicked";
  Bind(backgroundTap, ui, &UIManager::ContinueGameMenuBackgroundClicked);

  RectTransform& window =
      MakeWindow("Window", root.Object(), {620, CONTINUE_WINDOW_HEIGHT}, text_keys::CONTINUE_QUESTION);
  popup.popupWindowRect = &window;
  ui.continueMenu.windowRect = &window;
  // The full height is handed over with the window, since the height in use depends on whether the
  // video offer is shown.
  ui.continueMenu.windowHeight = CONTINUE_WINDOW_HEIGHT;
  Bind(MakeButton(window.Object(), "ContinueGameMenuCloseClicked", TOP_RIGHT, {-20, -20}, {90, 90}, MUTED,
                  icons::ICON_CLOSE, {}, 44),
       ui, &UIManager::ContinueGameMenuCloseClicked);

  // Under the title, whatever the window's height.
  RectTransform& clock = MakeRect("Countdown", window.Object(), TOP, TOP, {0.5f, 1}, {0, -170}, {280, 280});
  // A radius of half the 280-unit side turns the square into a disc; the ring and the face below
  // use the same rule.
  AddImage(clock, BADGE).cornerRadius = 140;
  RectTransform& fill = MakeFullRect("Fill", clock.Object());
  Image& ring = AddImage(fill, SECONDARY);
  ring.cornerRadius = 140;
  // The filled disc shrinks by angle. Only its rim is seen, because the face covers the middle:
  // (280 - 220) / 2 leaves a ring 30 units wide.
  ring.fill = Image::Fill::RADIAL;
  ring.fillOrigin = 2;
  ring.raycastTarget = false;
  ui.continueMenu.countdownImage = &ring;
  // Created after the fill so that it is drawn over it.
  RectTransform& face = MakeRect("Face", clock.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {220, 220});
  AddImage(face, WINDOW).cornerRadius = 110;
  ui.continueMenu.countdownLabel = &AddInkText(face, "10", 120);
  ui.continueMenu.countdownLabel->bold = true;

  // The video's button and its line, left out with their room where no video can be had.
  RectTransform& offer =
      MakeRect("VideoOffer", window.Object(), BOTTOM, BOTTOM, {0.5f, 0}, {0, 240}, {560, VIDEO_OFFER_HEIGHT});
  // The button and its help line are children of this one object, so hiding it removes both.
  ui.continueMenu.videoOffer = &offer.Object();
  // The room that goes with the offer: without it the window needs 960 - 200 = 760 units.
  ui.continueMenu.videoOfferHeight = VIDEO_OFFER_HEIGHT;
  Bind(MakeButton(offer.Object(), "ContinueGameMenuContinueWithVideoClicked", TOP, {0, -60}, {480, 120},
                  SECONDARY, icons::ICON_WATCH_REWARDED_AD, {}, 64),
       ui, &UIManager::ContinueGameMenuContinueWithVideoClicked);
  // Centred 32 above the offer's lower edge and 56 high, so it takes up 4 to 60 there. The line
  // shrinks if its text is too long.
  RectTransform& help = MakeRect("VideoHelp", offer.Object(), BOTTOM, BOTTOM, CENTRE, {0, 32}, {560, 56});
  ui.continueMenu.watchVideoHelpText = &AddInkText(help, "", 36);
  ui.continueMenu.watchVideoHelpText->color = MUTED;
  ui.continueMenu.watchVideoHelpText->shrinkToFit = true;
  // The button stands high enough for its price to show under it inside the window.
  Button& pay = MakeButton(window.Object(), "ContinueGameMenuContinueWithCurrencyClicked", BOTTOM, {0, 170},
                           {480, 150}, PRIMARY, icons::ICON_PLAY, text_keys::CONTINUE, 58);
  Bind(pay, ui, &UIManager::ContinueGameMenuContinueWithCurrencyClicked);
  // Each of the two menus adds its primary button to this shared list: continue here, play again
  // in the other.
  ui.mainButtons.push_back(&pay);
  // Hangs from the button's lower edge, with its top 8 units beneath it. As a child of the button
  // it moves along with it.
  RectTransform& price = MakeRect("Price", pay.Object(), {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -8}, {400, 60});
  ui.continueMenu.priceLabel = &AddInkText(price, "", 44);
  ui.continueMenu.priceLabel->bold = true;
  root.Object().SetActive(false);
  ui.continueMenu.window = &popup;
}

void BuildGameEndMenu(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("GameEndMenu", safeArea);
  ui.gameEnd.root = &menu.Object();
  Image& dimmer = MakeDimmer("Background", menu.Object());
  // The menu lies inside the safe area, so without this the dimmer would stop at the insets. The
  // canvas settings are read from ui here and must have been set before this call.
  auto& wholeScreen = dimmer.Object().AddComponent<IgnoreSafeArea>();
  wholeScreen.parentCanvas = ui.canvasMainConfig;
  wholeScreen.rect = dimmer.Object().GetComponent<RectTransform>();
  // Built between the dimmer and the window, so the pieces are drawn over the first and behind the
  // second.
  BuildConfetti(ui, menu.Object());

  RectTransform& window = MakeWindow("Window", menu.Object(), {640, 820}, text_keys::GAME_OVER);
  // Raised by 60 units, which gives more room to the round buttons and the watch button beneath.
  window.anchoredPosition = {0, 60};
  RectTransform& caption =
      MakeRect("ScoreCaption", window.Object(), TOP, TOP, {0.5f, 1}, {0, -150}, {560, 60});
  Text& scoreCaption = AddLocalizedText(caption, text_keys::SCORE, 40, MUTED);
  scoreCaption.raycastTarget = false;
  // The score takes 200 to 370 below the window's top, and the best score starts at 380, leaving
  // 10 units between them.
  RectTransform& score = MakeRect("Score", window.Object(), TOP, TOP, {0.5f, 1}, {0, -200}, {560, 170});
  ui.gameEnd.scoreLabel = &AddInkText(score, "0", 150);
  ui.gameEnd.scoreLabel->bold = true;
  RectTransform& best = MakeRect("BestScore", window.Object(), TOP, TOP, {0.5f, 1}, {0, -380}, {560, 70});
  ui.gameEnd.bestScoreLabel = &AddInkText(best, "", 46);
  ui.gameEnd.bestScoreLabel->color = PRIMARY;
  ui.gameEnd.bestScoreLabel->bold = true;

  Button& again = MakeButton(window.Object(), "GameEndMenuPlayAgainClicked", BOTTOM, {0, 250}, {500, 150},
                             PRIMARY, icons::ICON_PLAY, text_keys::PLAY_AGAIN, 60);
  Bind(again, ui, &UIManager::GameEndMenuPlayAgainClicked);
  ui.mainButtons.push_back(&again);
  // Home and share stand 270 apart and are 250 wide each, so there is a gap of 20 between them and
  // the pair is centred in the window.
  Bind(MakeButton(window.Object(), "GameEndMenuHomeClicked", BOTTOM, {-135, 100}, {250, 130}, SECONDARY,
                  icons::ICON_HOME, text_keys::HOME, 48),
       ui, &UIManager::GameEndMenuHomeClicked);
  Bind(MakeButton(window.Object(), "GameEndMenuShareScoreClicked", BOTTOM, {135, 100}, {250, 130}, SECONDARY,
                  icons::ICON_SHARE, text_keys::SHARE, 48),
       ui, &UIManager::GameEndMenuShareScoreClicked);
  BuildWatchButton(ui, menu.Object(), "GameEndMenuWatchClicked", &UIManager::GameEndMenuWatchClicked,
                   WatchButton::Run::LAST, CENTRE, {0, -590}, {380, 100}, text_keys::WATCH);

  // The round buttons under the window: leaderboards, achievements, rate, gift.
  struct Round {
    // Serves as the handler name given to MakeButton, while the member pointer beside it is what a
    // press runs.
    const char* handler;
    void (UIManager::*operation)();
    std::string_view icon;
  };
  const Round rounds[] = {
      {"GameEndMenuLeaderboardsClicked", &UIManager::GameEndMenuLeaderboardsClicked,
       icons::ICON_LEADERBOARDS},
      {"GameEndMenuAchievementsClicked", &UIManager::GameEndMenuAchievementsClicked,
       icons::ICON_ACHIEVEMENTS},
      {"GameEndMenuRateGameClicked", &UIManager::GameEndMenuRateGameClicked, icons::ICON_STAR},
      {"GameEndMenuGiftClicked", &UIManager::GameEndMenuGiftClicked, icons::ICON_GIFT}};
  // The count must match the rounds array, and the order matters too: positions 0 and 1 are picked
  // out below to store their icons.
  for (int i = 0; i < 4; ++i) {
    // The centres lie at -225, -75, 75 and 225, symmetric about the middle, with 30 units between
    // the 120-unit buttons.
    Button& button = MakeButton(menu.Object(), rounds[i].handler, CENTRE, {-225.0f + 150.0f * i, -460},
                                {120, 120}, SECONDARY, rounds[i].icon, {}, 54);
    Bind(button, ui, rounds[i].operation);
    // These buttons have no caption, so the text found under them is the icon's glyph.
    Text* glyph = button.Object().GetComponentInChildren<Text>();
    if (i == 0) ui.gameEnd.leaderboardsIconLabel = glyph;
    if (i == 1) ui.gameEnd.achievementsIconLabel = glyph;
  }
  menu.Object().SetActive(false);
}

}  // namespace vel
