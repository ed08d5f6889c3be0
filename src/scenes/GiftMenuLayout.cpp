/*
 * Builds two hidden pieces of the gift flow and hands pointers to them to the UIManager: the gift
 * menu with its 3D gift, and the question about notifications. BuildGiftMenu lays out the canvas
 * part, and calls BuildGift for the model with its camera and BuildReward for the labels, which
 * start empty. The camera and its layer are shared with the inventory, so they are stored on the
 * UIManager itself and not under ui.gift. BuildNotificationQuestion stands apart and is given the
 * canvas, not the safe area.
 */
#include "art/models/GiftModel.h"
#include "config/GameConfig.h"
#include "platform/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/Layers.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr glm::vec3 GIFT_STAGE{0, 1000, 0};
constexpr float GIFT_TURN = 30.0f;
// Measured from the stage. From 6.5 back, a pitch of 12 degrees lowers the line of sight by about
// 1.38, so it passes some 0.12 above the stage's origin. Change offset and pitch together, or the
// gift drifts from the middle of the view.
constexpr glm::vec3 GIFT_CAMERA_OFFSET{0, 1.5f, -6.5f};
constexpr float GIFT_CAMERA_PITCH = 12.0f;
constexpr float GIFT_CAMERA_FIELD_OF_VIEW = 40.0f;

using ui_build::Bind;

// The gift is a model drawn over the canvas by the camera of the 3D objects,
// far from the streets; the inventory's balls are drawn by the same camera.
// The gift shows only while its menu is open, the camera while either screen is.
void BuildGift(UIManager& ui) {
  const int layer = Layers::NameToLayer(UI_3D_LAYER);
  SceneObject& rig = SceneObject::Create("Ui3DObjects");
  rig.transform.localPosition = GIFT_STAGE;
  // Turned on a pivot, since opening the menu sets the gift's own rotation to none.
  SceneObject& turn = SceneObject::Create("GiftTurn", &rig.transform);
  turn.transform.SetLocalEulerAngles({0, GIFT_TURN, 0});
  SceneObject& gift = models::BuildGift(&turn.transform);
  gift.layer = layer;
  gift.SetActive(false);
  ui.gift.model = &gift;
  SceneObject& cameraObject = SceneObject::Create("Ui3DObjectsCamera", &rig.transform);
  cameraObject.transform.localPosition = GIFT_CAMERA_OFFSET;
  cameraObject.transform.SetLocalEulerAngles({GIFT_CAMERA_PITCH, 0, 0});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = GIFT_CAMERA_FIELD_OF_VIEW;
  camera.drawsOverUi = true;
  // A single bit, so this camera draws no other layer; the street's camera masks the same bit out.
  camera.layerMask = 1u << layer;
  cameraObject.SetActive(false);
  ui.ui3DObjectsCamera = &cameraObject;
  // The index and not the mask: an object to be drawn by this camera takes it as its layer.
  ui.ui3DObjectsLayer = layer;
}

// Both labels hang from the menu's centre: the amount covers heights 55 to 225 and the line under
// it -85 to 5, which leaves 50 units between them.
void BuildReward(UIManager& ui, SceneObject& menu) {
  using namespace ui_build;
  RectTransform& reward = MakeRect("Reward", menu, CENTRE, CENTRE, CENTRE, {0, 140}, {560, 170});
  Text& amount = AddText(reward, "", 130, GOLD);
  amount.bold = true;
  amount.wrap = false;
  amount.shadowColor = SHADOW;
  amount.shadowOffset = {6, -9};
  amount.raycastTarget = false;
  ui.gift.rewardLabel = &amount;
  ui.gift.rewardLabelTransform = &reward;
  RectTransform& more = MakeRect("OneMore", menu, CENTRE, CENTRE, CENTRE, {0, -40}, {660, 90});
  Text& line = AddText(more, "", 42, WHITE);
  line.shadowColor = SHADOW;
  line.raycastTarget = false;
  ui.gift.oneMoreLabel = &line;
}

}  // namespace

void BuildGiftMenu(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("GiftMenu", safeArea);
  ui.gift.root = &menu.Object();
  RectTransform& title = MakeRect("Title", menu.Object(), TOP, TOP, {0.5f, 1}, {0, -210}, {620, 140});
  Text& name = AddLocalizedText(title, text_keys::FREE_GIFT, 96, WHITE);
  name.bold = true;
  name.wrap = false;
  // With wrapping off, a long translation gets smaller to fit the 620 units instead of breaking
  // into a second line.
  name.shrinkToFit = true;
  name.shadowColor = SHADOW;
  name.shadowOffset = {6, -9};
  name.raycastTarget = false;
  BuildGift(ui);
  BuildReward(ui, menu.Object());
  Button& open = MakeButton(menu.Object(), "GiftMenuOpenGiftClicked", BOTTOM, {0, 380}, {460, 170}, PRIMARY,
                            icons::ICON_GIFT, text_keys::OPEN, 80);
  Bind(open, ui, &UIManager::GiftMenuOpenGiftClicked);
  ui.gift.openButton = &open.Object();
  // Takes the same place as the open button: they stand 20 units apart and are 150 and 170 high.
  // Both are built active, so the code that shows the menu has to pick one through the pointers in
  // ui.gift.
  Button& video = MakeButton(menu.Object(), "GiftMenuWatchVideoClicked", BOTTOM, {0, 400}, {460, 150},
                             SECONDARY, icons::ICON_WATCH_REWARDED_AD, {}, 76);
  Bind(video, ui, &UIManager::GiftMenuWatchVideoClicked);
  ui.gift.watchVideoButton = &video;
  Button& back = MakeButton(menu.Object(), "GiftMenuBackClicked", BOTTOM, {0, 200}, {340, 140}, MUTED,
                            icons::ICON_BACK, text_keys::BACK, 60);
  Bind(back, ui, &UIManager::GiftMenuBackClicked);
  ui.gift.backButton = &back.Object();
  // Enter opens the gift, and once it is open leaves the menu.
  ui.mainButtons.push_back(&open);
  ui.mainButtons.push_back(&back);
  menu.Object().SetActive(false);
}

void BuildNotificationQuestion(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  Popup& popup = MakePopup("NotificationMenu", canvas);
  // The popup's own rectangle, so switching root off at the end hides the question as a whole.
  // MakePopup must have given its object a RectTransform, as the result is used unchecked.
  RectTransform& root = *popup.Object().GetComponent<RectTransform>();
  RectTransform& window =
      MakeWindow("Window", root.Object(), {660, 700}, text_keys::NOTIFICATION_QUESTION_TITLE);
  popup.popupWindowRect = &window;
  RectTransform& icon = MakeRect("Icon", window.Object(), TOP, TOP, {0.5f, 1}, {0, -130}, {200, 110});
  AddText(icon, std::string(icons::ICON_GIFT), 90, PRIMARY).raycastTarget = false;
  RectTransform& question = MakeRect("Question", window.Object(), TOP, TOP, {0.5f, 1}, {0, -250}, {580, 220});
  Text& text = AddLocalizedText(question, text_keys::NOTIFICATION_QUESTION, 42, INK);
  text.raycastTarget = false;
  // The two answers stand 280 apart and are 240 wide each, which leaves a gap of 40.
  Button& yes = MakeButton(window.Object(), "NotificationMenuYesClicked", BOTTOM, {140, 90}, {240, 130},
                           PRIMARY, icons::ICON_OK, text_keys::YES, 52);
  Bind(yes, ui, &UIManager::NotificationMenuYesClicked);
  ui.mainButtons.push_back(&yes);
  Bind(MakeButton(window.Object(), "NotificationMenuCloseClicked", BOTTOM, {-140, 90}, {240, 130}, MUTED,
                  icons::ICON_CLOSE, text_keys::NO, 52),
       ui, &UIManager::NotificationMenuCloseClicked);
  root.Object().SetActive(false);
  ui.notification.window = &popup;
}

}  // namespace vel
