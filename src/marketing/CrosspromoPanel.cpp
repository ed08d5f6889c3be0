/*
 * Keeps the panel's image and shown state in step with AdManager's events and the panel's buttons.
 * An available advert first hands over its image, then is shown at once if AdManager's display
 * rule allows; a show event takes effect only when an image is held. Show, click and close are
 * each logged with the advert's two texts. The handlers are keyed by this object, so OnDisable
 * removes exactly those that OnEnable added.
 */
#include "marketing/CrosspromoPanel.h"

#include <cmath>

#include "marketing/AdManager.h"
#include "marketing/AnalyticsManager.h"
#include "marketing/CrosspromoAdScript.h"
#include "platform/os/Links.h"
#include "services/AudioManager.h"

namespace vel {

namespace {

constexpr float IMAGE_SHARE_OF_CANVAS = 0.85f;

void Log(ANALYTICS_EVENT event, const CrosspromoAd& advert) {
  AnalyticsManager::Instance().LogEvent(event, {{"Ad", advert.ad}, {"Url", advert.url}});
}

}  // namespace

// Fixes one side at 85% of the canvas and derives the other from aspect, width over height, which
// must not be zero. A canvas 1000 wide in landscape with aspect 2 gives 850 x 425; a portrait one
// 1920 high, not matched by width, with aspect 0.5 gives 816 x 1632.
glm::ivec2 CrosspromoPanel::ImageSize(float aspect, glm::vec2 canvasSize, bool landscape,
                                      bool matchHorizontal) {
  if (landscape || matchHorizontal) {
    const float width = std::floor(IMAGE_SHARE_OF_CANVAS * canvasSize.x);
    return {static_cast<int>(width), static_cast<int>(std::floor(width / aspect))};
  }
  const float height = std::floor(IMAGE_SHARE_OF_CANVAS * canvasSize.y);
  return {static_cast<int>(std::floor(aspect * height)), static_cast<int>(height)};
}

void CrosspromoPanel::OnEnable() {
  AdManager::OnCrosspromoAdAvailable.Add(this,
                                         [this](const CrosspromoAd& ad) { OnCrosspromoAdAvailable(ad); });
  AdManager::OnCrosspromoAdShow.Add(this, [this](const CrosspromoAd& ad) { OnCrosspromoAdShow(ad); });
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Add(this, [this] { CloseClicked(); });
  CrosspromoAdScript::OnCrosspromoAdClicked.Add(this, [this] { AdClicked(); });
}

void CrosspromoPanel::OnDisable() {
  AdManager::OnCrosspromoAdAvailable.Remove(this);
  AdManager::OnCrosspromoAdShow.Remove(this);
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Remove(this);
  CrosspromoAdScript::OnCrosspromoAdClicked.Remove(this);
}

void CrosspromoPanel::OnCrosspromoAdAvailable(const CrosspromoAd& advert) {
  if (!advert.image || advert.url.empty()) return;
  // Stored before ShowCrosspromoAd is called, because OnCrosspromoAdShow ignores a show while
  // image is null.
  image = advert.image;
  Sprites::Register(IMAGE_SPRITE, *image);
  AdManager& ads = AdManager::Instance();
  if (ads.OkToShowCrosspromoAds()) ads.ShowCrosspromoAd();
}

void CrosspromoPanel::OnCrosspromoAdShow(const CrosspromoAd& advert) {
  if (!image) return;
  Log(ANALYTICS_EVENT::Crosspromo_Ad_Show, advert);
  shown = true;
}

void CrosspromoPanel::AdClicked() {
  const CrosspromoAd advert = AdManager::Instance().GetCrosspromoAd();
  // Without a package identifier the click does nothing: no event, no sound. Otherwise the panel
  // stays shown after the click.
  if (advert.url.empty()) return;
  Log(ANALYTICS_EVENT::Crosspromo_Ad_Clicked, advert);
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  // Only a valid package identifier becomes a store address; anything else opens nothing.
  Links::OpenStorePage(advert.url);
}

void CrosspromoPanel::CloseClicked() {
  const CrosspromoAd advert = AdManager::Instance().GetCrosspromoAd();
  Log(ANALYTICS_EVENT::Crosspromo_Ad_Close, advert);
  AudioManager::Instance().PlaySound(SOUND::BACK_BUTTON_CLICK);
  // The image is kept, so a later show event can bring the panel back without a new one.
  shown = false;
}

}  // namespace vel
