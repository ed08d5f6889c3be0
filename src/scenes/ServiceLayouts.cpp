/*
 * Builds the windows around the outside services: leaderboards, achievements, cross-promotion and
 * ad consent, plus the caption under the sign-in button. Each window is a full-size root with a
 * dimmer, left inactive, with its pointers stored in the UIManager; the consent window also hands
 * pointers to AdConsentManager. Each window's builder returns the button that closes or confirms
 * it, and BuildServiceWindows puts those four at the front of ui.mainButtons. The sign-in caption
 * is built separately and needs the main menu to exist already.
 */
#include "marketing/CrosspromoPanel.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "scenes/WatchButtonLayout.h"
#include "services/AdConsentManager.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

// Shared by Yes and No so that the two stay level and equally large. At x -140 and 140 with a
// width of 240, they leave a gap of 40.
constexpr float CHOICE_ROW_Y = -100.0f;
constexpr glm::vec2 CHOICE_SIZE{240, 110};

using ui_build::Bind;

// Counterpart of Bind for handlers that live in AdConsentManager. The lambda keeps only the method
// pointer and asks for the instance at each click.
void BindConsent(Button& button, void (AdConsentManager::*handler)()) {
  button.onClick = [handler] { (AdConsentManager::Instance().*handler)(); };
}

Text& AddInk(RectTransform& rect, std::string_view key, float fontSize) {
  Text& label = AddLocalizedText(rect, key, fontSize, INK);
  label.raycastTarget = false;
  return label;
}

// The tick on the choice that is taken.
SceneObject& MakeCheckmark(SceneObject& choice) {
  // The centre sits 10 units inside the choice's top right corner and the badge is 64 wide, so it
  // sticks out 22 units past the corner on both sides. The radius of 32 makes it round.
  RectTransform& tick =
      ui_build::MakeRect("Checkmark", choice, TOP_RIGHT, TOP_RIGHT, CENTRE, {-10, -10}, {64, 64});
  Image& badge = ui_build::AddImage(tick, WHITE);
  badge.cornerRadius = 32;
  badge.raycastTarget = false;
  RectTransform& glyph = ui_build::MakeFullRect("Glyph", tick.Object());
  ui_build::AddText(glyph, std::string(icons::ICON_OK), 40, PRIMARY).raycastTarget = false;
  return tick.Object();
}

// A line of text that is pressed like a button, as links are.
Button& MakeLink(SceneObject& window, const std::string& handler, glm::vec2 position, std::string_view key) {
  RectTransform& rect = ui_build::MakeRect(handler, window, BOTTOM, BOTTOM, CENTRE, position, {420, 70});
  // Unlike the labels from AddInk, this text keeps its raycastTarget setting: the link has no
  // image behind it, so the text itself has to receive the press.
  AddLocalizedText(rect, key, 40, SECONDARY).bold = true;
  auto& link = rect.Object().AddComponent<Button>();
  link.handler = handler;
  return link;
}

Button& BuildConsentPopup(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  AdConsentManager& consent = AdConsentManager::Instance();
  RectTransform& root = MakeFullRect("PopupAdConsent", canvas);
  MakeDimmer("Background", root.Object());
  RectTransform& window = MakeWindow("Window", root.Object(), {660, 860}, text_keys::CONSENT_TITLE);
  RectTransform& text = MakeRect("Text", window.Object(), TOP, TOP, {0.5f, 1}, {0, -150}, {580, 240});
  AddInk(text, text_keys::CONSENT_TEXT, 38);
  RectTransform& question =
      MakeRect("TargetedAds", window.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {580, 60});
  // One line above the choice, however long the translation: it shrinks instead of wrapping onto the buttons.
  Text& questionLabel = AddInk(question, text_keys::TARGETED_ADS, 42);
  questionLabel.bold = true;
  questionLabel.wrap = false;
  questionLabel.shrinkToFit = true;
  Button& yes = MakeButton(window.Object(), "AdConsentYesClicked", CENTRE, {-140, CHOICE_ROW_Y}, CHOICE_SIZE,
                           SECONDARY, {}, text_keys::YES, 50);
  BindConsent(yes, &AdConsentManager::AdConsentYesClicked);
  Button& no = MakeButton(window.Object(), "AdConsentNoClicked", CENTRE, {140, CHOICE_ROW_Y}, CHOICE_SIZE,
                          SECONDARY, {}, text_keys::NO, 50);
  BindConsent(no, &AdConsentManager::AdConsentNoClicked);
  // Both ticks are made, then the one on No is hidden, so the window starts with Yes marked.
  // AdConsentManager holds both pointers because the clicks on the choices go to it.
  consent.targetedAdsYesCheckmark = &MakeCheckmark(yes.Object());
  consent.targetedAdsNoCheckmark = &MakeCheckmark(no.Object());
  consent.targetedAdsNoCheckmark->SetActive(false);
  Bind(MakeLink(window.Object(), "AdConsentPrivacyPolicyClicked", {0, 220}, text_keys::PRIVACY_POLICY), ui,
       &UIManager::AdConsentPrivacyPolicyClicked);
  Button& ok = MakeButton(window.Object(), "AdConsentOkClicked", BOTTOM, {0, 110}, {360, 130}, PRIMARY,
                          icons::ICON_OK, text_keys::OK, 60);
  Bind(ok, ui, &UIManager::AdConsentOkClicked);
  // The UIManager and AdConsentManager get the same root, so either can show or hide the popup,
  // and neither has a copy of its own.
  ui.adConsent.root = consent.popupAdConsent = &root.Object();
  root.Object().SetActive(false);
  return ok;
}

Button& BuildCrosspromoMenu(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("CrosspromoMenu", canvas);
  MakeDimmer("Background", root.Object());
  RectTransform& image =
      MakeRect("CrosspromoAdImage", root.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {600, 600});
  ui.crosspromo.imageRect = &image;
  ui.crosspromo.image = &AddImage(image, WHITE);
  ui.crosspromo.image->sprite = CrosspromoPanel::IMAGE_SPRITE;
  // The picture itself is the button. Close is made as a child of the picture, so it follows when
  // imageRect is moved or scaled.
  auto& tap = image.Object().AddComponent<Button>();
  tap.handler = "CrosspromoMenuAdClicked";
  Bind(tap, ui, &UIManager::CrosspromoMenuAdClicked);
  Button& close = MakeButton(image.Object(), "CrosspromoMenuCloseClicked", TOP_RIGHT, {-10, -10}, {90, 90},
                             MUTED, icons::ICON_CLOSE, {}, 44);
  Bind(close, ui, &UIManager::CrosspromoMenuCloseClicked);
  ui.crosspromo.root = &root.Object();
  root.Object().SetActive(false);
  return close;
}

// A caption above its value, the value large.
Text& MakeFigure(SceneObject& window, std::string_view captionKey, float y) {
  using namespace ui_build;
  RectTransform& caption = MakeRect("Caption", window, TOP, TOP, {0.5f, 1}, {0, y}, {560, 56});
  // AddInk colours the caption like body text; the muted colour set afterwards makes it step back
  // behind the value.
  AddInk(caption, captionKey, 40).color = MUTED;
  // The value starts where the caption's 56 units end. With y = -150 the caption covers -150 to
  // -206 and the value -206 to -306.
  RectTransform& value = MakeRect("Value", window, TOP, TOP, {0.5f, 1}, {0, y - 56}, {560, 100});
  Text& label = ui_build::AddText(value, "0", 84, INK);
  label.bold = true;
  label.wrap = false;
  label.raycastTarget = false;
  return label;
}

// Both games-service screens close through this one handler, and nothing is passed here to tell it
// which screen the click came from.
Button& MakeCloseButton(UIManager& ui, SceneObject& window) {
  Button& close = MakeButton(window, "GamesServiceScreenCloseClicked", BOTTOM, {0, 100}, {440, 120}, PRIMARY,
                             icons::ICON_CLOSE, text_keys::CLOSE, 56);
  Bind(close, ui, &UIManager::GamesServiceScreenCloseClicked);
  return close;
}

Button& BuildLeaderboardsScreen(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("LeaderboardsScreen", canvas);
  MakeDimmer("Background", root.Object());
  RectTransform& window = MakeWindow("Window", root.Object(), {640, 860}, text_keys::LEADERBOARDS);
  window.anchoredPosition = {0, 60};  // over the whole game-end window it opens from
  // The value of this figure is centred on -256, the same y the watch button below is given, so
  // the two must move together. The next figure starts at -330, 24 units below the end of this
  // one.
  ui.leaderboards.bestLabel = &MakeFigure(window.Object(), text_keys::HIGHSCORE, -150);
  ui.leaderboards.totalLabel = &MakeFigure(window.Object(), text_keys::TOTAL_SCORE, -330);
  RectTransform& place = MakeRect("Place", window.Object(), TOP, TOP, {0.5f, 1}, {0, -530}, {580, 110});
  // Starts empty, while the two figures above start at "0", so no line shows here until a text is
  // set.
  ui.leaderboards.placeLabel = &ui_build::AddText(place, "", 36, SECONDARY);
  ui.leaderboards.placeLabel->bold = true;
  ui.leaderboards.placeLabel->raycastTarget = false;
  // Beside the best score, the run that made it.
  BuildWatchButton(ui, window.Object(), "LeaderboardsWatchBestClicked",
                   &UIManager::LeaderboardsWatchBestClicked, WatchButton::Run::BEST, TOP_RIGHT, {-90, -256},
                   {110, 100}, {});
  ui.leaderboards.root = &root.Object();
  root.Object().SetActive(false);
  // Made after the root was hidden, which does no harm: the button is a child of the window and
  // appears with it.
  return MakeCloseButton(ui, window.Object());
}

Button& BuildAchievementsScreen(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("AchievementsScreen", canvas);
  MakeDimmer("Background", root.Object());
  RectTransform& window = MakeWindow("Window", root.Object(), {640, 640}, text_keys::ACHIEVEMENTS);
  RectTransform& icon = MakeRect("Icon", window.Object(), TOP, TOP, {0.5f, 1}, {0, -150}, {200, 120});
  ui_build::AddText(icon, std::string(icons::ICON_ACHIEVEMENTS), 100, GOLD).raycastTarget = false;
  RectTransform& list = MakeRect("List", window.Object(), TOP, TOP, {0.5f, 1}, {0, -290}, {560, 150});
  ui.achievements.listLabel = &ui_build::AddText(list, "", 46, INK);
  ui.achievements.listLabel->raycastTarget = false;
  ui.achievements.root = &root.Object();
  root.Object().SetActive(false);
  return MakeCloseButton(ui, window.Object());
}

}  // namespace

// The order of building differs from the order in which Enter looks at the buttons: the list
// inserted below puts consent first, then cross-promotion, leaderboards and achievements.
// Inserting at the front keeps all four ahead of buttons already registered, such as Play and
// Resume, and of those appended later. The list holds plain pointers, so the buttons have to live
// as long as it is used.
void BuildServiceWindows(UIManager& ui, SceneObject& canvas) {
  Button& leaderboardsClose = BuildLeaderboardsScreen(ui, canvas);
  Button& achievementsClose = BuildAchievementsScreen(ui, canvas);
  Button& crosspromoClose = BuildCrosspromoMenu(ui, canvas);
  Button& consentOk = BuildConsentPopup(ui, canvas);
  // Enter answers the window on top before the menu under it.
  ui.mainButtons.insert(ui.mainButtons.begin(),
                        {&consentOk, &crosspromoClose, &leaderboardsClose, &achievementsClose});
}

void BuildSignInLabel(UIManager& ui) {
  // BuildMainMenu sets this pointer; if it has not run, nothing is built and ui.signIn.label is
  // left untouched.
  if (!ui.signIn.button) return;
  // Hung by its top edge 12 units below the button. At 240 wide it reaches 45 past each side of
  // the 150-wide button, and longer text shrinks rather than running further into the row.
  RectTransform& caption =
      ui_build::MakeRect("SigninLabel", *ui.signIn.button, BOTTOM, BOTTOM, TOP, {0, -12}, {240, 50});
  Text& label = ui_build::AddText(caption, "", 34, WHITE);
  label.bold = true;
  label.wrap = false;
  label.shrinkToFit = true;
  label.shadowColor = SHADOW;
  label.raycastTarget = false;
  ui.signIn.label = &label;
}

}  // namespace vel
