#include "config/GameConfig.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr Color GIFT_BOX{0.9f, 0.25f, 0.35f, 1};
constexpr Color GIFT_LID{0.97f, 0.33f, 0.42f, 1};

void Bind(Button& button, UIManager& ui, void (UIManager::*handler)()) {
  button.onClick = [&ui, handler] { (ui.*handler)(); };
}

Image& AddPart(const char* name, SceneObject& parent, glm::vec2 position, glm::vec2 size, Color color,
               float cornerRadius) {
  using namespace ui_build;
  RectTransform& rect = MakeRect(name, parent, CENTRE, CENTRE, CENTRE, position, size);
  Image& image = AddImage(rect, color);
  image.cornerRadius = cornerRadius;
  image.raycastTarget = false;
  return image;
}

// A wrapped box with a bow, drawn in flat parts; it shrinks away as it opens.
void BuildGift(UIManager& ui, SceneObject& menu) {
  using namespace ui_build;
  RectTransform& gift = MakeRect("Gift", menu, CENTRE, CENTRE, CENTRE, {0, 120}, {360, 360});
  SceneObject& root = gift.Object();
  AddPart("Shadow", root, {0, -170}, {320, 36}, SHADOW, 18);
  AddPart("Box", root, {0, -50}, {280, 230}, GIFT_BOX, 18);
  AddPart("Lid", root, {0, 85}, {330, 80}, GIFT_LID, 16);
  AddPart("RibbonDown", root, {0, -10}, {56, 310}, GOLD, 6);
  AddPart("RibbonAcross", root, {0, -60}, {280, 44}, GOLD, 6);
  Image& bowLeft = AddPart("BowLeft", root, {-52, 150}, {90, 70}, GOLD, 35);
  bowLeft.Object().transform.localRotation = glm::quat(glm::radians(glm::vec3(0, 0, 25)));
  Image& bowRight = AddPart("BowRight", root, {52, 150}, {90, 70}, GOLD, 35);
  bowRight.Object().transform.localRotation = glm::quat(glm::radians(glm::vec3(0, 0, -25)));
  AddPart("Knot", root, {0, 135}, {48, 48}, GOLD, 24);
  ui.giftMenu3dGift = &root;
}

void BuildReward(UIManager& ui, SceneObject& menu) {
  using namespace ui_build;
  RectTransform& reward = MakeRect("Reward", menu, CENTRE, CENTRE, CENTRE, {0, 140}, {560, 170});
  Text& amount = AddText(reward, "", 130, GOLD);
  amount.bold = true;
  amount.wrap = false;
  amount.shadowColor = SHADOW;
  amount.shadowOffset = {6, -9};
  amount.raycastTarget = false;
  ui.giftMenuRewardLabel = &amount;
  ui.giftMenuRewardLabelTransform = &reward;
  RectTransform& more = MakeRect("OneMore", menu, CENTRE, CENTRE, CENTRE, {0, -40}, {660, 90});
  Text& line = AddText(more, "", 42, WHITE);
  line.shadowColor = SHADOW;
  line.raycastTarget = false;
  ui.giftMenuOneMoreLabel = &line;
}

}  // namespace

void BuildGiftMenu(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("GiftMenu", safeArea);
  ui.giftMenu = &menu.Object();
  RectTransform& title = MakeRect("Title", menu.Object(), TOP, TOP, {0.5f, 1}, {0, -210}, {700, 140});
  Text& name = AddLocalizedText(title, text_keys::FREE_GIFT, 96, WHITE);
  name.bold = true;
  name.wrap = false;
  name.shrinkToFit = true;
  name.shadowColor = SHADOW;
  name.shadowOffset = {6, -9};
  name.raycastTarget = false;
  BuildGift(ui, menu.Object());
  BuildReward(ui, menu.Object());
  Button& open = MakeButton(menu.Object(), "GiftMenuOpenGiftClicked", BOTTOM, {0, 380}, {460, 170}, PRIMARY,
                            icons::ICON_GIFT, text_keys::OPEN, 80);
  Bind(open, ui, &UIManager::GiftMenuOpenGiftClicked);
  ui.giftMenuOpenGiftButton = &open.Object();
  Button& video = MakeButton(menu.Object(), "GiftMenuWatchVideoClicked", BOTTOM, {0, 400}, {460, 150},
                             SECONDARY, icons::ICON_WATCH_REWARDED_AD, {}, 76);
  Bind(video, ui, &UIManager::GiftMenuWatchVideoClicked);
  ui.giftMenuWatchVideoButton = &video;
  Button& back = MakeButton(menu.Object(), "GiftMenuBackClicked", BOTTOM, {0, 200}, {340, 140}, MUTED,
                            icons::ICON_BACK, text_keys::BACK, 60);
  Bind(back, ui, &UIManager::GiftMenuBackClicked);
  ui.gitMenuBackButton = &back.Object();
  // Enter opens the gift, and once it is open leaves the menu.
  ui.mainButtons.push_back(&open);
  ui.mainButtons.push_back(&back);
  menu.Object().SetActive(false);
}

void BuildNotificationQuestion(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("NotificationMenu", canvas);
  auto& popup = root.Object().AddComponent<Popup>();
  Image& background = MakeDimmer("Background", root.Object());
  popup.popupBackgroundImage = &background;
  popup.popupBackgroundRect = background.Object().GetComponent<RectTransform>();
  popup.easingIn = Ease::OUT_BACK;
  popup.easingOut = Ease::IN_BACK;
  RectTransform& window =
      MakeWindow("Window", root.Object(), {660, 700}, text_keys::NOTIFICATION_QUESTION_TITLE);
  popup.popupWindowRect = &window;
  RectTransform& icon = MakeRect("Icon", window.Object(), TOP, TOP, {0.5f, 1}, {0, -130}, {200, 110});
  AddText(icon, std::string(icons::ICON_GIFT), 90, PRIMARY).raycastTarget = false;
  RectTransform& question = MakeRect("Question", window.Object(), TOP, TOP, {0.5f, 1}, {0, -250}, {580, 220});
  Text& text = AddLocalizedText(question, text_keys::NOTIFICATION_QUESTION, 42, INK);
  text.raycastTarget = false;
  Button& yes = MakeButton(window.Object(), "NotificationMenuYesClicked", BOTTOM, {140, 110}, {240, 130},
                           PRIMARY, icons::ICON_OK, text_keys::YES, 52);
  Bind(yes, ui, &UIManager::NotificationMenuYesClicked);
  ui.mainButtons.push_back(&yes);
  Bind(MakeButton(window.Object(), "NotificationMenuCloseClicked", BOTTOM, {-140, 90}, {240, 130}, MUTED,
                  icons::ICON_CLOSE, text_keys::NO, 52),
       ui, &UIManager::NotificationMenuCloseClicked);
  root.Object().SetActive(false);
  ui.notificationMenu = &popup;
}

}  // namespace vel
