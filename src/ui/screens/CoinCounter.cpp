#include "ui/screens/CoinCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "platform/Component.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/text/AppendNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "ui/CanvasConfig.h"
#include "ui/screens/WorldLabels.h"

namespace vel {

namespace {

// A gift's coins all land within their longest appearing, wait and flight;
// the counter waits that long before it counts in what they did not bring.
constexpr float FLYING_COIN_RANDOM_TIME = 0.25f;
constexpr float OPENING_GIFT_COUNTER_DELAY = GameConfig::TIME_FLYING_COINS_SCALE +
                                             GameConfig::TIME_FLYING_COINS_MOVEMENT +
                                             3 * FLYING_COIN_RANDOM_TIME + 0.05f;
constexpr float INVENTORY_MESSAGE_COUNTER_DELAY = 3.8f;
constexpr int COUNTER_STEPS = 20;
constexpr int COUNTER_FRAMES_PER_TICK = 3;
constexpr float COIN_COUNTER_INSET_X = 100.0f;
constexpr float COIN_COUNTER_INSET_Y = 130.0f;
constexpr std::size_t FLYING_COINS_ROOM = 64;

bool InRun(GAMESTATE state) { return state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE; }

}  // namespace

CoinCounter::CoinCounter(Component& host, const WorldLabels& layer) : host(host), layer(layer) {
  flyingCoins.reserve(FLYING_COINS_ROOM);
  launched.reserve(FLYING_COINS_ROOM);
}

void CoinCounter::SetText(int amount, const std::string& tag) {
  if (!label) return;
  shownAmount = amount;
  std::string& text = label->text;
  // Room for any amount from the first call on, before play: the count
  // reaching another digit in a run needs no heap.
  text.reserve(INT_TEXT_ROOM + tag.size());
  text.clear();
  AppendNumber(text, amount);
  text += tag;
}

void CoinCounter::Init(CURRENCY_TYPE type) {
  if (!DataManager::Exists()) return;
  const DataManager& data = DataManager::Instance();
  const Currency currency = data.GetCurrency(type);
  if (currency.type == CURRENCY_TYPE::NONE) return;
  headedFor = data.GetCurrencyAmount(type);
  SetText(Settled(), currency.bigTextSpriteTag);
}

void CoinCounter::OnAmountUpdated(CURRENCY_TYPE type, int newAmount, int /*oldAmount*/, bool messageShowing) {
  const GAMESTATE state = GameState::Current();
  if (InRun(state)) {
    headedFor = newAmount;
    SetText(Settled(), DataManager::Instance().GetCurrency(GameConfig::DEFAULT_CURRENCY).bigTextSpriteTag);
    return;
  }
  if (counting) return;
  headedFor = newAmount;
  float delay = 0;
  if (state == GAMESTATE::OPENING_GIFT || state == GAMESTATE::OPENING_GIFT_WITH_VIDEO)
    delay = OPENING_GIFT_COUNTER_DELAY;
  if (state == GAMESTATE::INVENTORY_MENU && messageShowing) delay = INVENTORY_MESSAGE_COUNTER_DELAY;
  counterRoutine = host.StartRoutine(UpdateAmount(type, delay));
}

// Any change is counted in at most twenty steps, one a frame, ticking on the
// first step and every fourth after it. It counts from what the counter shows
// to what no flying coin still brings; a coin landing meanwhile moves both.
Routine CoinCounter::UpdateAmount(CURRENCY_TYPE type, float startDelay) {
  counting = true;
  const Currency currency = DataManager::Instance().GetCurrency(type);
  if (currency.type == CURRENCY_TYPE::NONE) {
    counting = false;
    co_return;
  }
  if (startDelay > 0) co_await WaitSeconds{startDelay};
  if (shownAmount != Settled()) {
    const int difference = std::abs(Settled() - shownAmount);
    const bool rising = Settled() > shownAmount;
    const int step =
        std::max(1, static_cast<int>(std::ceil(difference / static_cast<double>(COUNTER_STEPS))));
    int soundCounter = COUNTER_FRAMES_PER_TICK + 1;
    for (bool first = true;; first = false) {
      if (!first && (rising ? shownAmount >= Settled() : Settled() >= shownAmount)) break;
      ++soundCounter;
      SetText(shownAmount + (rising ? step : -step), currency.bigTextSpriteTag);
      if (soundCounter > COUNTER_FRAMES_PER_TICK) {
        AudioManager::Instance().PlaySound(SOUND::COIN_HIT_COUNTER);
        soundCounter = 0;
      }
      co_await NextFrame{};
    }
  }
  SetText(Settled(), currency.bigTextSpriteTag);
  counting = false;
}

void CoinCounter::CreateFlyingCurrency(CURRENCY_TYPE type, int amount, glm::vec2 center,
                                       float maxOffsetFromCenter, glm::vec2 target, int bringing,
                                       float startDelay) {
  launched.clear();
  for (int i = 0; i < amount; ++i) {
    SceneObject* coin = PoolManager::Instance().GetCurrencyObject(type);
    if (!coin) continue;
    const glm::vec2 from = center + glm::vec2(Random::Range(-maxOffsetFromCenter, maxOffsetFromCenter),
                                              Random::Range(-maxOffsetFromCenter, maxOffsetFromCenter));
    layer.Place(*coin, from);
    coin->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    // A coin's flight is kept in a reused slot, so its tweens' callbacks hold
    // only the slot's number and starting a flight allocates nothing.
    std::size_t slot = 0;
    while (slot < flyingCoins.size() && flyingCoins[slot].coin) ++slot;
    if (slot == flyingCoins.size()) flyingCoins.emplace_back();
    flyingCoins[slot] = {coin, coin->GetComponent<RectTransform>(), from, target, type, 0};
    launched.push_back(slot);
    Tweens::Scale(*coin, GameConfig::VECTOR3_ONE,
                  GameConfig::TIME_FLYING_COINS_SCALE + Random::Range(0.0f, FLYING_COIN_RANDOM_TIME))
        .SetEase(GameConfig::ANIMATION_FLYING_COINS_SCALE)
        .SetDelay(startDelay)
        .SetOnComplete([this, slot] { FlyCoin(slot); });
  }
  // Without a coin on its way the counter shows the coins as it settles.
  if (launched.empty()) return;
  const int n = static_cast<int>(launched.size());
  for (int i = 0; i < n; ++i)
    flyingCoins[launched[static_cast<std::size_t>(i)]].shows = bringing * (i + 1) / n - bringing * i / n;
  inFlight += bringing;
  // In a run the counter shows the wallet at once, which already holds these
  // coins: it steps back until they land.
  if (InRun(GameState::Current()))
    SetText(Settled(), DataManager::Instance().GetCurrency(GameConfig::DEFAULT_CURRENCY).bigTextSpriteTag);
}

void CoinCounter::FlyCoin(std::size_t slot) {
  const FlyingCoin& flying = flyingCoins[slot];
  Tweens::Value(flying.coin, glm::vec3(flying.from, 0), glm::vec3(flying.target, 0),
                GameConfig::TIME_FLYING_COINS_MOVEMENT + Random::Range(0.0f, FLYING_COIN_RANDOM_TIME),
                [this, slot](glm::vec3 p) {
                  const FlyingCoin& moving = flyingCoins[slot];
                  moving.coin->transform.localPosition = p;
                  if (moving.rect) moving.rect->anchoredPosition = glm::vec2(p);
                })
      .SetEase(GameConfig::ANIMATION_FLYING_COINS_MOVEMENT)
      .SetDelay(Random::Range(0.0f, FLYING_COIN_RANDOM_TIME))
      .SetOnComplete([this, slot] { CoinArrived(slot); });
}

void CoinCounter::CoinArrived(std::size_t slot) {
  FlyingCoin& flying = flyingCoins[slot];
  SceneObject* coin = std::exchange(flying.coin, nullptr);
  if (flying.shows != 0) {
    inFlight -= flying.shows;
    SetText(shownAmount + flying.shows, DataManager::Instance().GetCurrency(flying.type).bigTextSpriteTag);
    if (!InRun(GameState::Current())) AudioManager::Instance().PlaySound(SOUND::COIN_HIT_COUNTER);
  }
  coin->SetParent(nullptr, true);
  PoolManager::Instance().ReturnCurrencyObject(flying.type, *coin);
}

void CoinCounter::MeasureFlyTo(const CanvasConfig& config) {
  if (!config.canvasRectTransform) return;
  const CanvasRect canvas = config.canvasRectTransform->Rect();
  float left = 0, top = 0;
  if (const RectTransform* safe = config.safeAreaRect) {
    left = safe->anchoredPosition.x - safe->sizeDelta.x * safe->pivot.x;
    top = safe->anchoredPosition.y + safe->sizeDelta.y * (1.0f - safe->pivot.y);
  }
  flyToPosition = {0.5f * canvas.width - left - COIN_COUNTER_INSET_X,
                   0.5f * canvas.height + top - COIN_COUNTER_INSET_Y};
}

void CoinCounter::SetPressable(bool pressable) const {
  if (button) button->interactable = pressable;
}

}  // namespace vel
