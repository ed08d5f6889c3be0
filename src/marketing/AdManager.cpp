/*
 * Fetches a cross-promotion advert, keeps it in `crosspromoAd` and announces it through events.
 * Loading the main menu either shows the kept advert, if the display rule allows, or starts a
 * fetch: a coroutine that requests a JSON description, then the image it points to, then decodes
 * that. A loading flag admits one fetch at a time, and each way out of the coroutine passes
 * through EndFetch to release it. Apart from this, Init builds the advert network's configuration
 * and hands it over.
 */
#include "marketing/AdManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "framework/HelperManager.h"
#include "marketing/CrosspromoPanel.h"
#include "platform/SceneObject.h"
#include "platform/image/ImageDecodeJob.h"
#include "platform/net/HttpRequest.h"
#include "platform/os/AdNetwork.h"
#include "services/AdConsentManager.h"
#include "services/HardwareManager.h"

namespace vel {

namespace {

constexpr auto LOADING = static_cast<std::size_t>(AdManager::MANAGER_STATE::LOADING_CROSSPROMO_AD);

}  // namespace

// The placement id goes into both one-entry arrays. The ordered JSON type keeps keys in the order
// they are inserted, so the order of these statements is the order in the text.
std::string AdManager::AdNetworkConfiguration(std::string_view placementId, std::string_view appLicense,
                                              std::string_view crabKey) {
  nlohmann::ordered_json native = nlohmann::ordered_json::object();
  native["pid"] = placementId;
  native["ad_type"] = 0;
  nlohmann::ordered_json nativeFun = nlohmann::ordered_json::object();
  nativeFun["pid"] = placementId;
  nativeFun["defFun"] = "download_tp";
  nativeFun["ad_type"] = 0;
  nlohmann::ordered_json config = nlohmann::ordered_json::object();
  config["native"] = nlohmann::ordered_json::array({native});
  config["app_license"] = appLicense;
  config["crab_key"] = crabKey;
  config["native_fun"] = nlohmann::ordered_json::array({nativeFun});
  return config.dump();
}

void AdManager::Init() {
  managerStates = {};
  panel = &Object().AddComponent<CrosspromoPanel>();
  AdNetwork::Initialize(
      AdNetworkConfiguration(VELLORIN_AD_PLACEMENT_ID, VELLORIN_AD_APP_LICENSE, VELLORIN_AD_CRAB_KEY));
}

void AdManager::OnEnable() {
  // Removed again in OnDisable, so consent that is settled while this component is disabled does
  // not set the flag.
  AdConsentManager::OnAdConsentInitialized.Add(this, [this] { initialized = true; });
}

void AdManager::OnDisable() { AdConsentManager::OnAdConsentInitialized.Remove(this); }

// All three parts are needed: during a fetch the addresses arrive before the image, and such an
// advert does not count yet.
bool AdManager::IsCrosspromoAdAvailable() const {
  return !crosspromoAd.ad.empty() && !crosspromoAd.url.empty() && crosspromoAd.image;
}

bool AdManager::OkToShowCrosspromoAds() const {
  const GAMESTATE state = GameState::Current();
  if (state != GAMESTATE::MAIN_MENU && state != GAMESTATE::LOADING_MAIN_MENU) return false;
  const DataManager& data = DataManager::Instance();
  if (data.IsFirstBoot()) return false;
  // Zero stands for no advert shown so far. Otherwise, with 1000 stored, the next is due at 1000
  // plus the interval, while a clock reading 900 allows it at once.
  const std::int64_t previous = data.GetPreviousCrosspromoAdTime();
  if (previous == 0) return true;
  const std::int64_t now = HelperManager::UnixTimeNow();
  // A stored time in the future means the clock was set back: show rather than wait for it.
  return previous >= now || now - previous >= CROSSPROMO_AD_INTERVAL;
}

// Does not ask OkToShowCrosspromoAds, so callers have to. With no complete advert it only starts a
// fetch and shows nothing now.
void AdManager::ShowCrosspromoAd() {
  if (!IsCrosspromoAdAvailable()) {
    CacheCrosspromoAd();
    return;
  }
  // Stored before the event, so a handler that asks the display rule already meets the new time.
  DataManager::Instance().SetPreviousCrosspromoAdTime(HelperManager::UnixTimeNow());
  OnCrosspromoAdShow.Raise(crosspromoAd);
}

void AdManager::OnMainMenuLoaded() {
  // An advert kept from an earlier fetch obeys the display rule like a fresh one.
  if (IsCrosspromoAdAvailable() && !OkToShowCrosspromoAds()) return;
  ShowCrosspromoAd();
}

void AdManager::CacheCrosspromoAd() {
  if (managerStates[LOADING]) return;
  std::string address =
      GameConfig::GET_CROSSPROMO_URL(HardwareManager::ScreenWidth, HardwareManager::ScreenHeight);
  if (address.empty()) return;  // no service is set
  // Set only once there is an address, since after this only the coroutine's end clears it. The
  // old advert is dropped too, so it cannot be shown during the fetch.
  managerStates[LOADING] = true;
  crosspromoAd = {};
  StartRoutine(WaitForCrosspromoAdServerResponse(std::move(address)));
}

// The address is taken by value because the coroutine outlives the call that starts it; its frame
// keeps the copy across the waits.
Routine AdManager::WaitForCrosspromoAdServerResponse(std::string address) {
  fetchState = CROSSPROMO_FETCH::LOADING_AD;
  const auto service = std::make_unique<HttpRequest>(address, HttpLimits{MAX_CROSSPROMO_JSON_BYTES});
  co_await WaitUntil{[&service] { return service->IsDone(); }};
  if (!service->Error().empty()) {
    crosspromoAd = {};
    EndFetch(CROSSPROMO_FETCH::FAILED);
    co_return;
  }
  const std::string body = service->BodyText();
  // An empty answer is a valid one, meaning no advert, and is told apart from a failure.
  if (body.empty()) {
    EndFetch(CROSSPROMO_FETCH::NOTHING_TO_SHOW);
    co_return;
  }
  // A body that is not JSON counts as a failed request.
  const std::optional<CrosspromoAd> parsed = CrosspromoAd::ParseJson(body);
  crosspromoAd = parsed.value_or(CrosspromoAd{});
  if (!parsed) {
    EndFetch(CROSSPROMO_FETCH::FAILED);
    co_return;
  }
  if (crosspromoAd.ad.empty() || crosspromoAd.url.empty()) {
    EndFetch(CROSSPROMO_FETCH::NOTHING_TO_SHOW);
    co_return;
  }
  fetchState = CROSSPROMO_FETCH::LOADING_IMAGE;
  // `ad` holds the image's address, not the image.
  const auto image = std::make_unique<HttpRequest>(crosspromoAd.ad, HttpLimits{MAX_CROSSPROMO_IMAGE_BYTES});
  co_await WaitUntil{[&image] { return image->IsDone(); }};
  // Stays empty whether the download or the decoding fails, so both end in the one branch below.
  std::optional<SpritePixels> pixels;
  if (image->Error().empty()) {
    const auto decode = std::make_unique<ImageDecodeJob>(image->Body(), MAX_CROSSPROMO_IMAGE_SIDE);
    co_await WaitUntil{[&decode] { return decode->IsDone(); }};
    Result<SpritePixels> decoded = decode->TakePixels();
    if (decoded.Ok()) pixels = std::move(decoded).Value();
  }
  if (!pixels) {
    // The addresses stay, but without an image the advert is not available, so the next
    // ShowCrosspromoAd fetches anew.
    crosspromoAd.image = nullptr;
    EndFetch(CROSSPROMO_FETCH::FAILED);
    co_return;
  }
  // Shared and constant, so copies of the advert use the same pixels.
  crosspromoAd.image = std::make_shared<const SpritePixels>(std::move(*pixels));
  // Set ahead of the event so handlers read the final state. The loading flag is still up while
  // they run, so a new fetch asked for there is ignored.
  fetchState = CROSSPROMO_FETCH::AVAILABLE;
  OnCrosspromoAdAvailable.Raise(crosspromoAd);
  EndFetch(CROSSPROMO_FETCH::AVAILABLE);
}

void AdManager::EndFetch(CROSSPROMO_FETCH state) {
  fetchState = state;
  managerStates[LOADING] = false;
}

std::string_view Name(AdManager::CROSSPROMO_FETCH state) {
  using F = AdManager::CROSSPROMO_FETCH;
  switch (state) {
    case F::NONE:
      return "NONE";
    case F::LOADING_AD:
      return "LOADING_AD";
    case F::LOADING_IMAGE:
      return "LOADING_IMAGE";
    case F::AVAILABLE:
      return "AVAILABLE";
    case F::NOTHING_TO_SHOW:
      return "NOTHING_TO_SHOW";
    case F::FAILED:
      return "FAILED";
  }
  // Reached only by a value outside the enumeration; with no default above, compilers can warn
  // when a new state has no name.
  return "UNKNOWN";
}

}  // namespace vel
