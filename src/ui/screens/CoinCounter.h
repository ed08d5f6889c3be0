#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "config/CurrencyType.h"
#include "config/Enums.h"
#include "platform/Routine.h"

namespace vel {

class Button;
class CanvasConfig;
class Component;
class RectTransform;
class SceneObject;
class Text;
class WorldLabels;

// The coin counter in the top corner, counting any change in, and the coins
// that fly to it over the world's labels. Flying coins bring what the wallet
// already holds: the counter shows the wallet less what is still on its way,
// each coin counting its share in as it lands.
class CoinCounter {
 public:
  CoinCounter(Component& host, const WorldLabels& layer);

  SceneObject* root = nullptr;
  Button* button = nullptr;
  Text* label = nullptr;
  // Canvas position that flying coins fly to: the counter, inside the safe area.
  static inline glm::vec2 flyToPosition{0.0f};
  RoutineHandle counterRoutine;
  bool counting = false;

  void Init(CURRENCY_TYPE currency);
  // A message over the inventory holds the count back until it has been read.
  void OnAmountUpdated(CURRENCY_TYPE currency, int newAmount, int oldAmount, bool messageShowing);
  Routine UpdateAmount(CURRENCY_TYPE currency, float startDelay);
  // amount coins fly, bringing the counter the given coins of the wallet between them.
  void CreateFlyingCurrency(CURRENCY_TYPE currency, int amount, glm::vec2 center, float maxOffsetFromCenter,
                            glm::vec2 target, int bringing, float startDelay);
  static void MeasureFlyTo(const CanvasConfig& config);
  void SetPressable(bool pressable) const;

 private:
  void SetText(int amount, const std::string& tag);
  // The amount shown once every flying coin has landed, less what they still bring.
  int Settled() const { return headedFor - inFlight; }
  void FlyCoin(std::size_t slot);
  void CoinArrived(std::size_t slot);

  Component& host;
  const WorldLabels& layer;
  // A coin on its way to the counter; slots without a coin are free.
  struct FlyingCoin {
    SceneObject* coin = nullptr;
    RectTransform* rect = nullptr;
    glm::vec2 from{0.0f};
    glm::vec2 target{0.0f};
    CURRENCY_TYPE type = CURRENCY_TYPE::NONE;
    int shows = 0;  // coins the counter counts in when this one lands
  };
  std::vector<FlyingCoin> flyingCoins;
  std::vector<std::size_t> launched;
  int shownAmount = 0;
  // The wallet amount the counter last set out to show; while it counts, a
  // newer change waits for the next one.
  int headedFor = 0;
  int inFlight = 0;  // coins the flying coins bring and the counter does not show yet
};

}  // namespace vel
