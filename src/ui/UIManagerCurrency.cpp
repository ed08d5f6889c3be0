/*
 * Writes the currency label and animates its changes, and flies pooled coins across the canvas.
 * During a run a new amount is written at once; elsewhere a coroutine counts the label up or down,
 * and a shared flag keeps it to one counter at a time. A flying coin passes through
 * CreateFlyingCurrency, FlyCoin and CoinArrived, each started by the completion of the tween
 * before it. Its data stays in one flyingCoins slot until arrival frees that slot.
 */
#include <cmath>
#include <cstdlib>
#include <utility>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/text/AppendNumber.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

constexpr float OPENING_GIFT_COUNTER_DELAY = 0.8f;
constexpr float INVENTORY_MESSAGE_COUNTER_DELAY = 3.8f;
constexpr int COUNTER_STEPS = 20;
// The tick sounds when the counter exceeds this value, so 3 gives a tick on steps 1, 5, 9 and so
// on.
constexpr int COUNTER_FRAMES_PER_TICK = 3;
// Upper bound of three separate random draws: extra scaling time, extra movement time and the
// delay before moving. They spread the coins of one batch by up to 0.75 seconds in all.
constexpr float FLYING_COIN_RANDOM_TIME = 0.25f;

bool InRun(GAMESTATE state) { return state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE; }

}  // namespace

void UIManager::SetCurrencyAmountText(int amount, const std::string& tag) {
  if (!currencyAmountLabel) return;
  std::string& text = currencyAmountLabel->text;
  // Room for any amount from the first call on, before play: the count
  // reaching another digit in a run needs no heap.
  text.reserve(INT_TEXT_ROOM + tag.size());
  // Clearing keeps the reserved capacity, so the digits and the tag are written into the same
  // storage.
  text.clear();
  AppendNumber(text, amount);
  text += tag;
}

// Writes the stored amount at once, with no counting. Without a DataManager, or for a currency it
// doesn't know, the label keeps its text.
void UIManager::InitCurrencyAmount(CURRENCY_TYPE type) {
  if (!DataManager::Exists()) return;
  const DataManager& data = DataManager::Instance();
  const Currency currency = data.GetCurrency(type);
  if (currency.type == CURRENCY_TYPE::NONE) return;
  SetCurrencyAmountText(data.GetCurrencyAmount(type), currency.bigTextSpriteTag);
}

// In a run the label is written directly, with the tag of the default currency whatever the type.
// Outside a run the change is handed to the counter coroutine.
void UIManager::OnCurrencyAmountUpdated(CURRENCY_TYPE type, int newAmount, int oldAmount) {
  const GAMESTATE state = GameState::Current();
  if (InRun(state)) {
    SetCurrencyAmountText(newAmount,
                          DataManager::Instance().GetCurrency(GameConfig::DEFAULT_CURRENCY).bigTextSpriteTag);
    return;
  }
  // A running counter keeps its own target, and an update that arrives meanwhile doesn't start a
  // second one writing to the same label.
  if (coroutineCurrencyCounterActive) return;
  float delay = 0;
  if (state == GAMESTATE::OPENING_GIFT || state == GAMESTATE::OPENING_GIFT_WITH_VIDEO)
    delay = OPENING_GIFT_COUNTER_DELAY;
  if (state == GAMESTATE::INVENTORY_MENU && messageOverlay && messageOverlay->ActiveInHierarchy())
    delay = INVENTORY_MESSAGE_COUNTER_DELAY;
  coroutineCurrencyCounter = StartRoutine(UpdateCurrencyAmount(type, newAmount, oldAmount, true, delay));
}

// Any change is counted in at most twenty steps, one a frame, ticking on the
// first step and every fourth after it.
Routine UIManager::UpdateCurrencyAmount(CURRENCY_TYPE type, int newAmount, int oldAmount, bool animateCounter,
                                        float startDelay) {
  // Raised before the start delay, so that updates arriving during the wait are held off too. Each
  // exit below must lower it, or no later update would start a counter.
  coroutineCurrencyCounterActive = true;
  const Currency currency = DataManager::Instance().GetCurrency(type);
  if (currency.type == CURRENCY_TYPE::NONE) {
    coroutineCurrencyCounterActive = false;
    co_return;
  }
  if (startDelay > 0) co_await WaitSeconds{startDelay};
  if (animateCounter) {
    const int difference = std::abs(newAmount - oldAmount);
    const bool rising = newAmount > oldAmount;
    // The division is done in double so that ceil can round up and keep the count within twenty
    // steps. From 100 to 150 the difference is 50, 50 / 20 is 2.5 and the step is 3, which takes
    // 17 steps; integer division would give 2 and take 25.
    const int step =
        std::max(1, static_cast<int>(std::ceil(difference / static_cast<double>(COUNTER_STEPS))));
    int shown = oldAmount;
    // Starts above the threshold so that the first step already ticks.
    int soundCounter = COUNTER_FRAMES_PER_TICK + 1;
    for (bool first = true;; first = false) {
      if (!first && (rising ? shown >= newAmount : newAmount >= shown)) break;
      ++soundCounter;
      shown += rising ? step : -step;
      SetCurrencyAmountText(shown, currency.bigTextSpriteTag);
      if (soundCounter > COUNTER_FRAMES_PER_TICK) {
        AudioManager::Instance().PlaySound(SOUND::COIN_HIT_COUNTER);
        soundCounter = 0;
      }
      co_await NextFrame{};
    }
  }
  // Steps can overshoot, as 100 to 150 by threes ends on 151, so the exact amount is written last.
  SetCurrencyAmountText(newAmount, currency.bigTextSpriteTag);
  coroutineCurrencyCounterActive = false;
}

void UIManager::CreateFlyingCurrency(CURRENCY_TYPE type, int amount, glm::vec2 center,
                                     float maxOffsetFromCenter, glm::vec2 target, bool addCurrencyWhenDone,
                                     float startDelay) {
  for (int i = 0; i < amount; ++i) {
    SceneObject* coin = PoolManager::Instance().GetCurrencyObject(type);
    // When the pool has no object to give, that coin is skipped and the batch flies with fewer.
    if (!coin) continue;
    const glm::vec2 from = center + glm::vec2(Random::Range(-maxOffsetFromCenter, maxOffsetFromCenter),
                                              Random::Range(-maxOffsetFromCenter, maxOffsetFromCenter));
    PlaceOnFlyingGroup(*coin, from);
    // Must follow PlaceOnFlyingGroup, which sets the scale to one; the coin then grows from almost
    // nothing.
    coin->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    // A coin's flight is kept in a reused slot, so its tweens' callbacks hold
    // only the slot's number and starting a flight allocates nothing.
    std::size_t slot = 0;
    while (slot < flyingCoins.size() && flyingCoins[slot].coin) ++slot;
    // Growing the vector can move its elements, which is another reason for callbacks to look the
    // slot up by number instead of keeping a reference.
    if (slot == flyingCoins.size()) flyingCoins.emplace_back();
    flyingCoins[slot] = {coin, coin->GetComponent<RectTransform>(), from, target, type, addCurrencyWhenDone};
    Tweens::Scale(*coin, GameConfig::VECTOR3_ONE,
                  GameConfig::TIME_FLYING_COINS_SCALE + Random::Range(0.0f, FLYING_COIN_RANDOM_TIME))
        .SetEase(GameConfig::ANIMATION_FLYING_COINS_SCALE)
        .SetDelay(startDelay)
        .SetOnComplete([this, slot] { FlyCoin(slot); });
  }
}

// Runs once the coin has reached full size. The movement drives both the local position and, where
// there is a RectTransform, the anchored position.
void UIManager::FlyCoin(std::size_t slot) {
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

void UIManager::CoinArrived(std::size_t slot) {
  FlyingCoin& flying = flyingCoins[slot];
  // Emptying the coin pointer is what marks the slot free for the next flight.
  SceneObject* coin = std::exchange(flying.coin, nullptr);
  // Each arriving coin adds one, so a batch created with this flag pays out gradually as its coins
  // land.
  if (flying.addCurrencyWhenDone)
    DataManager::Instance().AddCurrency(1, CURRENCY_TYPE::COINS, !InRun(GameState::Current()));
  // Detached from the canvas group before it goes back to the pool.
  coin->SetParent(nullptr, true);
  PoolManager::Instance().ReturnCurrencyObject(flying.type, *coin);
}

}  // namespace vel
