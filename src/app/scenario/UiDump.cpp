/*
 * Writes what the interface shows into a JSON state: active menus, label texts without markup,
 * labels that overflow, the settings page and the inventory focus. AddUiState is the entry point
 * and only reads from the managers, so the dump is a snapshot of the moment it is called. The quit
 * flag and the best score come first because they do not need the UIManager; everything after that
 * is left out when it does not exist. Overflow is found separately by walking every live canvas,
 * so it also covers labels that are not in the named table.
 */
#include "app/scenario/UiDump.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/text/TextMarkup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextFit.h"
#include "pools/PoolObject.h"
#include "services/LeaderboardsManager.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

// Encodes one code point as one to four UTF-8 bytes: the first byte tells the length, and each
// later one carries six bits under the prefix 0x80. U+00E9 becomes C3 A9 (0xE9 >> 6 is 3, the low
// six bits are 0x29), and U+20AC becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// What the label reads: colour and weight tags dropped, pictures left out.
std::string Shown(const Text& label) {
  std::vector<StyledChar> chars;
  // The label's own richText flag goes to the parser, so the dump follows the same setting as the
  // label. Colour and weight come back in each StyledChar and are ignored here.
  ParseMarkup(label.text, label.color, label.bold, label.richText, chars);
  std::string text;
  for (const StyledChar& c : chars) {
    // A picture takes one place in the parsed characters, marked by INLINE_SPRITE; it has no text
    // to encode, so it is skipped.
    if (c.codepoint != INLINE_SPRITE) AppendUtf8(c.codepoint, text);
  }
  return text;
}

// The carousel's focus: the category shown, the ball in the middle, and
// whether the player owns it.
void AddInventoryState(const UIManager& ui, nlohmann::json& state) {
  nlohmann::json inventory = nlohmann::json::object();
  const InventoryCategory* category = ui.inventory.focusedCategory;
  const InventoryObject* object = ui.inventory.focusedObject;
  // Both keys are written even without a focus, as null, so a script can compare them with null
  // instead of failing on a missing field.
  inventory["category"] = category ? nlohmann::json(category->id) : nlohmann::json(nullptr);
  inventory["object"] = object ? nlohmann::json(object->id) : nlohmann::json(nullptr);
  inventory["unlocked"] = object && object->unlocked;
  // This tells whether the lock icon is on screen, read from the scene and not derived from
  // "unlocked". The two are separate values, so a script can check that the picture agrees with
  // the data. With no focused object "unlocked" is false.
  inventory["locked"] = ui.inventory.lockIcon && ui.inventory.lockIcon->ActiveInHierarchy();
  state["inventory"] = inventory;
}

// The object's name and its parents' up to its canvas: "Window/Play/Caption".
std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  // Each parent's name is put in front, so the path grows from the label outwards. The walk stops
  // at the nearest canvas and leaves its name out; an object without a canvas above it gets the
  // path from its root.
  for (const Transform* t = object.transform.Parent(); t && !t->Object().GetComponent<Canvas>();
       t = t->Parent())
    path = t->Object().name + "/" + path;
  return path;
}

void CollectOverflow(const SceneObject& object, TextFitter& fitter, nlohmann::json& out) {
  // Returning here skips the whole subtree, since children of an inactive object do not show
  // either. The canvas was checked before the walk began, so testing each object's own flag on the
  // way down is enough.
  if (!object.ActiveSelf()) return;
  const auto* text = object.GetComponent<Text>();
  const auto* rect = object.GetComponent<RectTransform>();
  // The order matters: the null tests guard the dereferences, and the text is fitted only once the
  // label is known to be enabled and not empty.
  if (text && rect && text->IsActiveAndEnabled() && !text->text.empty() &&
      fitter.Fit(*text, TextFitter::LayoutBox(*rect), FontMetrics::System()).overflows)
    out.push_back(PathOf(object));
  for (const Transform* child : object.transform.Children()) CollectOverflow(child->Object(), fitter, out);
}

// Every shown label whose text does not fit its rectangle even at the
// readable minimum, measured with the fonts the window draws with.
nlohmann::json Overflowing() {
  nlohmann::json names = nlohmann::json::array();
  TextFitter fitter;
  for (const Canvas* canvas : Canvas::Live()) {
    if (canvas->IsActiveAndEnabled()) CollectOverflow(canvas->Object(), fitter, names);
  }
  return names;
}

}  // namespace

void AddUiState(nlohmann::json& state) {
  state["quit"] = Application::quitRequested;
  if (LeaderboardsManager::Exists()) {
    const Leaderboard* best =
        LeaderboardsManager::Instance().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE);
    // A leaderboard that cannot be found reads as 0, while a missing manager leaves the field out
    // altogether.
    state["bestScore"] = best ? best->score : 0;
  }
  if (!UIManager::Exists()) return;
  const UIManager& ui = UIManager::Instance();
  state["continueGameCounter"] = ui.continueMenu.counter;
  // Some entries point at the object itself and others at a component on it; the latter need the
  // null test before Object() is called. The names are what scripts look for in "menus", so
  // renaming one changes what existing scripts match.
  const std::pair<const char*, const SceneObject*> menus[] = {
      {"mainMenu", ui.mainMenu.root},
      {"ingameHud", ui.hud.root},
      {"ingameCountdown", ui.hud.countdown},
      {"tapIndicator", ui.hud.tapIndicator},
      {"pauseMenu", ui.pause.root},
      {"exitGameMenu", ui.exitQuestion.window},
      {"settingsMenu", ui.settings.window ? &ui.settings.window->Object() : nullptr},
      {"dialogBackground", ui.exitQuestion.background},
      {"continueGameMenu", ui.continueMenu.window ? &ui.continueMenu.window->Object() : nullptr},
      {"gameEndMenu", ui.gameEnd.root},
      {"fxConfetti", ui.gameEnd.confetti},
      {"transition", ui.transition.root},
      {"messageOverlay", ui.message.root},
      {"popupAdConsent", ui.adConsent.root},
      {"crosspromoMenu", ui.crosspromo.root},
      {"leaderboardsScreen", ui.leaderboards.root},
      {"achievementsScreen", ui.achievements.root},
      {"inventoryMenu", ui.inventory.root},
      {"giftMenu", ui.gift.root},
      {"notificationMenu", ui.notification.window ? &ui.notification.window->Object() : nullptr},
      {"screenRecordMenu", ui.screenRecord.menu ? &ui.screenRecord.menu->Object() : nullptr},
      {"transitionOverlay", ui.transition.coverRect ? &ui.transition.coverRect->Object() : nullptr}};
  nlohmann::json shown = nlohmann::json::array();
  for (const auto& [name, object] : menus) {
    // The whole parent chain has to be active, so a menu switched on inside a hidden parent is not
    // listed. The list keeps the table's order.
    if (object && object->ActiveInHierarchy()) shown.push_back(name);
  }
  state["menus"] = shown;
  const std::pair<const char*, const Text*> labels[] = {
      {"ingameScoreLabel", ui.hud.scoreLabel},
      {"ingameCountdownLabel", ui.hud.countdownLabel},
      {"continueGameMenuCountdownLabel", ui.continueMenu.countdownLabel},
      {"gameEndMenuScoreLabel", ui.gameEnd.scoreLabel},
      {"gameEndMenuBestScoreLabel", ui.gameEnd.bestScoreLabel},
      {"currencyAmountLabel", ui.coinCounter.label},
      {"transitionLabel", ui.transition.label},
      {"mainMenuGooglePlayGamesButtonSigninLabel", ui.signIn.label},
      {"leaderboardsScreenBestLabel", ui.leaderboards.bestLabel},
      {"leaderboardsScreenTotalLabel", ui.leaderboards.totalLabel},
      {"leaderboardsScreenPlaceLabel", ui.leaderboards.placeLabel},
      {"achievementsScreenListLabel", ui.achievements.listLabel},
      {"settingsMenuTitleLabel", ui.settings.titleLabel},
      {"settingsMenuLanguageButtonLabel", ui.settings.languageButtonLabel},
      {"messageOverlayLabel", ui.message.label},
      {"giftMenuRewardLabel", ui.gift.rewardLabel},
      {"giftMenuOneMoreLabel", ui.gift.oneMoreLabel}};
  nlohmann::json texts = nlohmann::json::object();
  for (const auto& [name, label] : labels) {
    // Labels are listed whether or not they are on screen; only a null pointer leaves one out. A
    // script that needs the label to be visible has to test "menus" as well.
    if (label) texts[name] = Shown(*label);
  }
  state["labels"] = texts;
  state["overflow"] = Overflowing();
  // The page the settings window shows, and shows again when it next opens.
  const std::pair<const char*, const SceneObject*> pages[] = {{"main", ui.settings.mainPage},
                                                              {"languages", ui.settings.languagesPage},
                                                              {"credits", ui.settings.creditsPage},
                                                              {"comfort", ui.settings.comfort.page}};
  state["settingsPage"] = "";
  for (const auto& [name, page] : pages) {
    // Only the page's own flag is tested, because with the window closed no page is active in the
    // hierarchy although one is still selected. If several pages were on, the last in the table
    // would win; with none on, the value stays empty.
    if (page && page->ActiveSelf()) state["settingsPage"] = name;
  }
  AddInventoryState(ui, state);
}

}  // namespace vel
