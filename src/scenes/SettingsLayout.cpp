/*
 * Builds the settings popup as a tree of scene objects and leaves pointers to the parts that
 * change later in ui.settings. BuildSettingsMenu makes the window first, lays the main, language,
 * credits and comfort pages over one another in it, and adds the close button after them. The
 * language and credits pages are switched off as soon as they are built, while the main page is
 * left on. Buttons call operations of UIManager or of ui.settings. The language and credits
 * builders return their Back buttons, which go into ui.mainButtons.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/ui/ScrollRect.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"
#include "ui/screens/CreditsText.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr glm::vec2 WINDOW_SIZE{700, 1120};
constexpr glm::vec2 WIDE_BUTTON{560, 110};
constexpr float TOGGLE_SIZE = 120.0f;
constexpr float TOGGLE_SPACING = 140.0f;
// The widest step between language buttons; less the gap of 15 it leaves exactly the 110 of
// WIDE_BUTTON's height.
constexpr float LANGUAGE_SPACING = 125.0f;
constexpr float LANGUAGE_LIST_TOP = -230.0f;
// Shared out among the languages once there are six or more: 740 / 6 is 123.3, under
// LANGUAGE_SPACING, while 740 / 5 is 148.
constexpr float LANGUAGE_LIST_HEIGHT = 740.0f;
constexpr float WINDOW_CORNER = 54.0f;
// The credits list, from the window's top down; the band above it starts under the title.
constexpr float CREDITS_BAND_TOP = -150.0f;
constexpr float CREDITS_LIST_TOP = -370.0f;
constexpr float CREDITS_LIST_HEIGHT = 520.0f;
constexpr float CREDITS_FONT_SIZE = 30.0f;
// A line of the menus' font is this many times its size tall.
constexpr float CREDITS_LINE_HEIGHT = 1.17f;

using ui_build::Bind;

// Takes the first Text found under the button and does not check for a missing one, so it suits
// only buttons made with a glyph.
Text& IconOf(Button& button) { return *button.Object().GetComponentInChildren<Text>(); }

// A page fills the window, so positions on it are measured from the window's edges, and pages
// cover one another unless just one is active.
SceneObject& MakePage(const std::string& name, SceneObject& window) {
  return ui_build::MakeFullRect(name, window).Object();
}

// An icon-only toggle of the row under the title; its glyph shows the setting.
Button& MakeToggle(SceneObject& page, UIManager& ui, const char* handler, void (UIManager::*operation)(),
                   float x, Text*& icon) {
  // A toggle starts with the music glyph whatever its setting; the pointer handed out in icon lets
  // the right glyph be put in afterwards. With no caption key, the glyph is the one Text for
  // IconOf to find.
  Button& button = MakeButton(page, handler, TOP, {x, -230}, {TOGGLE_SIZE, TOGGLE_SIZE}, SECONDARY,
                              icons::ICON_MUSIC_ON, {}, 50);
  Bind(button, ui, operation);
  icon = &IconOf(button);
  return button;
}

// A wide button whose caption is set by the code, not looked up by key.
Button& MakeNamedButton(SceneObject& parent, const std::string& handler, glm::vec2 position,
                        std::string_view icon, Text*& caption) {
  using namespace ui_build;
  Button& button = MakeButton(parent, handler, TOP, position, WIDE_BUTTON, SECONDARY, {}, {}, 0);
  if (!icon.empty()) {
    // Pinned to the left edge: 22 in and 88 wide, so it ends at 110, where the caption begins.
    RectTransform& iconRect = MakeRect("Icon", button.Object(), {0, 0}, {0, 1}, {0, 0.5f},
                                       {WIDE_BUTTON.y * 0.2f, 0}, {WIDE_BUTTON.y * 0.8f, 0});
    Text& glyph = AddText(iconRect, std::string(icon), 60, WHITE);
    glyph.raycastTarget = false;
    glyph.wrap = false;
  }
  // Beside an icon the caption stands where a looked-up one would.
  const float left = icon.empty() ? 20.0f : WIDE_BUTTON.y;
  // The rect stretches with the button, less left on one side and 20 on the other. With an icon,
  // left is 110: the width is 560 - 130 = 430 and the centre moves 45 right, so the caption runs
  // from 110 to 540. Without one it runs from 20 to 540.
  RectTransform& rect = MakeRect("Caption", button.Object(), {0, 0}, {1, 1}, CENTRE,
                                 {(left - 20.0f) * 0.5f, 0}, {-left - 20.0f, 0});
  caption = &AddText(rect, "", 50, WHITE);
  caption->bold = true;
  caption->wrap = false;
  caption->shrinkToFit = true;
  caption->raycastTarget = false;
  return button;
}

Button& MakeBackButton(SceneObject& page, UIManager& ui, const char* handler,
                       void (UIManager::*operation)()) {
  Button& back =
      MakeButton(page, handler, BOTTOM, {0, 100}, {360, 120}, MUTED, icons::ICON_BACK, text_keys::BACK, 50);
  Bind(back, ui, operation);
  return back;
}

// Wide buttons step 130 for a height of 110 and toggles step 140 for a width of 120, so both leave
// gaps of 20. The glyphs, the language caption and the vibration button are kept in ui.settings.
void BuildMainPage(UIManager& ui, SceneObject& window) {
  SceneObject& page = MakePage("SettingsSubmenuMain", window);
  ui.settings.mainPage = &page;
  MakeToggle(page, ui, "SettingsMenuMusicClicked", &UIManager::SettingsMenuMusicClicked,
             -1.5f * TOGGLE_SPACING, ui.settings.musicButtonLabel);
  MakeToggle(page, ui, "SettingsMenuSoundClicked", &UIManager::SettingsMenuSoundClicked,
             -0.5f * TOGGLE_SPACING, ui.settings.soundButtonLabel);
  MakeToggle(page, ui, "SettingsMenuNotificationsClicked", &UIManager::SettingsMenuNotificationsClicked,
             0.5f * TOGGLE_SPACING, ui.settings.notificationButtonLabel);
  // The volumes and the comfort switches have a page of their own.
  MakeButton(page, "SettingsMenuComfortClicked", TOP, {1.5f * TOGGLE_SPACING, -230},
             {TOGGLE_SIZE, TOGGLE_SIZE}, PRIMARY, icons::ICON_COMFORT, {}, 50)
      .onClick = [&ui] { ui.settings.ComfortClicked(); };
  // Last in the row, so the others stay centred once it is hidden.
  Button& vibration =
      MakeToggle(page, ui, "SettingsMenuVibrationClicked", &UIManager::SettingsMenuVibrationClicked,
                 2.5f * TOGGLE_SPACING, ui.settings.vibrationButtonLabel);
  ui.settings.vibrationButton = &vibration.Object();

  Bind(MakeNamedButton(page, "SettingsMenuLanguageClicked", {0, -400}, icons::ICON_LANGUAGE,
                       ui.settings.languageButtonLabel),
       ui, &UIManager::SettingsMenuLanguageClicked);
  Bind(MakeButton(page, "SettingsMenuCreditsClicked", TOP, {0, -530}, WIDE_BUTTON, SECONDARY,
                  icons::ICON_CREDITS, text_keys::CREDITS, 50),
       ui, &UIManager::SettingsMenuCreditsClicked);
  Bind(MakeButton(page, "SettingsMenuHomepageClicked", TOP, {0, -660}, WIDE_BUTTON, PRIMARY,
                  icons::ICON_WEBSITE, text_keys::WEBSITE, 50),
       ui, &UIManager::SettingsMenuHomepageClicked);

  RectTransform& follow = ui_build::MakeRect("FollowUs", page, TOP, TOP, {0.5f, 1}, {0, -740}, {560, 60});
  Text& followLabel = AddLocalizedText(follow, text_keys::FOLLOW_US, 40, MUTED);
  followLabel.bold = true;
  followLabel.raycastTarget = false;
  const struct {
    const char* handler;
    void (UIManager::*operation)();
    std::string_view icon;
  } social[] = {
      {"SettingsMenuFacebookClicked", &UIManager::SettingsMenuFacebookClicked, icons::ICON_FACEBOOK},
      {"SettingsMenuTwitterClicked", &UIManager::SettingsMenuTwitterClicked, icons::ICON_TWITTER},
      {"SettingsMenuInstagramClicked", &UIManager::SettingsMenuInstagramClicked, icons::ICON_INSTAGRAM}};
  for (int i = 0; i < 3; ++i) {
    Bind(MakeButton(page, social[i].handler, TOP, {TOGGLE_SPACING * (i - 1), -870},
                    {TOGGLE_SIZE, TOGGLE_SIZE}, SECONDARY, social[i].icon, {}, 60),
         ui, social[i].operation);
  }

  Bind(MakeButton(page, "SettingsMenuMoreGamesClicked", BOTTOM, {-145, 90}, {270, 110}, MUTED,
                  icons::ICON_MORE_GAMES, text_keys::MORE_GAMES, 40),
       ui, &UIManager::SettingsMenuMoreGamesClicked);
  Bind(MakeButton(page, "SettingsMenuPrivacyPolicyClicked", BOTTOM, {145, 90}, {270, 110}, MUTED,
                  icons::ICON_PRIVACY_POLICY, text_keys::PRIVACY_POLICY, 40),
       ui, &UIManager::SettingsMenuPrivacyPolicyClicked);
}

// One button per language of the translation table, named in its own language.
Button& BuildLanguagePage(UIManager& ui, SceneObject& window) {
  SceneObject& page = MakePage("SettingsSubmenuLanguages", window);
  ui.settings.languagesPage = &page;
  // The table must be loaded before this runs, since the buttons are made from what it holds now;
  // an empty one gives a page with just the Back button.
  const auto& languages = LocalizationManager::Instance().GetLanguages();
  // Ten languages give 740 / 10 = 74 a step, so the last button sits at -230 - 9 * 74 = -896;
  // three keep the full 125.
  const float spacing =
      languages.empty()
          ? LANGUAGE_SPACING
          : std::min(LANGUAGE_SPACING, LANGUAGE_LIST_HEIGHT / static_cast<float>(languages.size()));
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const int index = static_cast<int>(i);
    Text* name = nullptr;
    Button& button = MakeNamedButton(page, "SettingsMenuSetLanguageClicked(" + std::to_string(index) + ")",
                                     {0, LANGUAGE_LIST_TOP - spacing * static_cast<float>(i)}, {}, name);
    // Keeps 15 clear between neighbours: a step of 74 gives a height of 59, a step of 125 the
    // usual 110.
    button.Object().GetComponent<RectTransform>()->sizeDelta.y = std::min(WIDE_BUTTON.y, spacing - 15);
    name->text = languages[i];
    // This operation needs an argument, so a lambda carries the index: by value, as the loop's
    // variable is gone when the button is pressed. ui is held by reference and must outlive the
    // button.
    button.onClick = [&ui, index] { ui.SettingsMenuSetLanguageClicked(index); };
    // Pushed in step with languageTicks, so entry i of both lists belongs to language i.
    ui.settings.languageButtons.push_back(button.Object().GetComponent<Image>());
    RectTransform& tick = ui_build::MakeRect("Tick", button.Object(), {1, 0}, {1, 1}, {1, 0.5f}, {-20, 0},
                                             {WIDE_BUTTON.y * 0.6f, 0});
    Text& glyph = ui_build::AddText(tick, std::string(icons::ICON_OK), 48, WHITE);
    glyph.raycastTarget = false;
    glyph.wrap = false;
    ui.settings.languageTicks.push_back(&tick.Object());
  }
  ui.settings.languageColor = SECONDARY;
  ui.settings.activeLanguageColor = PRIMARY;
  Button& back = MakeBackButton(page, ui, "SettingsMenuLanguageBackClicked",
                                &UIManager::SettingsMenuLanguageBackClicked);
  page.SetActive(false);
  return back;
}

// The list of libraries and fonts scrolls in a viewport between two bands of
// the window's colour, which hide what has scrolled out of it: the canvas
// draws later parts over earlier ones and clips nothing. The list never runs
// past the bands, so the title and the back button stay clear.
void BuildCreditsList(UIManager& ui, SceneObject& page) {
  using namespace ui_build;
  // The viewport has to be made before the bands, and the bands before the heading, header and
  // Back button, because later parts draw over earlier ones.
  RectTransform& viewport =
      MakeRect("Viewport", page, TOP, TOP, {0.5f, 1}, {0, CREDITS_LIST_TOP}, {600, CREDITS_LIST_HEIGHT});
  // Clear, but it takes the finger that drags the list.
  ui_build::AddImage(viewport, {0, 0, 0, 0});
  const std::string list = CreditsList();
  // One more than the newlines: a list of 40 lines is 40 * 30 * 1.17 = 1404 tall, and an empty one
  // still has one line.
  const auto lines = static_cast<float>(std::count(list.begin(), list.end(), '\n') + 1);
  RectTransform& content = MakeRect("Content", viewport.Object(), TOP, TOP, {0.5f, 1}, {0, 0},
                                    {600, lines * CREDITS_FONT_SIZE * CREDITS_LINE_HEIGHT});
  Text& label = ui_build::AddText(content, list, CREDITS_FONT_SIZE, INK);
  label.verticalAlign = Text::VerticalAlign::TOP;
  // A wrapped line would add height that the count of newlines misses.
  label.wrap = false;
  label.shrinkToFit = true;
  label.raycastTarget = false;
  ui.settings.creditsListLabel = &label;
  auto& scroll = viewport.Object().AddComponent<ScrollRect>();
  scroll.viewport = &viewport;
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.vertical = true;
  // 1120 - 370 - 520 = 230, so the lower band's top edge meets the viewport's bottom edge.
  const float listBottom = WINDOW_SIZE.y + CREDITS_LIST_TOP - CREDITS_LIST_HEIGHT;
  RectTransform& above = MakeRect("BandAbove", page, {0, 1}, {1, 1}, {0.5f, 1}, {0, CREDITS_BAND_TOP},
                                  {0, CREDITS_BAND_TOP - CREDITS_LIST_TOP});
  AddImage(above, WINDOW).raycastTarget = false;
  RectTransform& below = MakeRect("BandBelow", page, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, listBottom});
  Image& belowBand = AddImage(below, WINDOW);
  // The band reaches the window's bottom corners, where square ones would stick out past the
  // rounding.
  belowBand.cornerRadius = WINDOW_CORNER;
  belowBand.raycastTarget = false;
}

Button& BuildCreditsPage(UIManager& ui, SceneObject& window) {
  SceneObject& page = MakePage("SettingsSubmenuCredits", window);
  ui.settings.creditsPage = &page;
  BuildCreditsList(ui, page);
  RectTransform& heading = ui_build::MakeRect("Heading", page, TOP, TOP, {0.5f, 1}, {0, -160}, {560, 64});
  Text& headingLabel = AddLocalizedText(heading, text_keys::CREDITS, 48, SECONDARY);
  headingLabel.bold = true;
  headingLabel.raycastTarget = false;
  RectTransform& text = ui_build::MakeRect("Text", page, TOP, TOP, {0.5f, 1}, {0, -226}, {600, 130});
  Text& header = ui_build::AddText(text, CreditsHeader(), 32, INK);
  header.verticalAlign = Text::VerticalAlign::TOP;
  header.raycastTarget = false;
  ui.settings.creditsHeaderLabel = &header;
  Button& back =
      MakeBackButton(page, ui, "SettingsMenuCreditsBackClicked", &UIManager::SettingsMenuCreditsBackClicked);
  page.SetActive(false);
  return back;
}

}  // namespace

// Meant to run once per UIManager: the language lists and mainButtons are added to, not replaced.
void BuildSettingsMenu(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  Popup& popup = MakePopup("SettingsMenu", canvas);
  RectTransform& root = *popup.Object().GetComponent<RectTransform>();

  RectTransform& window = MakeWindow("Window", root.Object(), WINDOW_SIZE, text_keys::SETTINGS);
  popup.popupWindowRect = &window;
  // Looked up while the title is the only text in the window; once the pages are in, the search
  // would have other labels to meet.
  ui.settings.titleLabel = window.Object().GetComponentInChildren<Text>();
  BuildMainPage(ui, window.Object());
  Button& languagesBack = BuildLanguagePage(ui, window.Object());
  Button& creditsBack = BuildCreditsPage(ui, window.Object());
  Button& comfortFirst = BuildComfortPage(ui, window.Object());
  Button& close = MakeButton(window.Object(), "SettingsMenuCloseClicked", TOP_RIGHT, {-20, -20}, {90, 90},
                             MUTED, icons::ICON_CLOSE, {}, 44);
  Bind(close, ui, &UIManager::SettingsMenuCloseClicked);
  // Enter closes the window rather than pressing Play under it; on the
  // language and credits pages it goes back to the main page, as Escape does;
  // the comfort page's keys start on its first slider.
  ui.mainButtons.insert(ui.mainButtons.begin(), {&languagesBack, &creditsBack, &comfortFirst, &close});
  root.Object().SetActive(false);
  ui.settings.window = &popup;
}

}  // namespace vel
