#include "app/bot/Autoplay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/bot/BotFinger.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

namespace {

// Beyond this the cars are off screen and too far away to matter yet.
constexpr float VISIBLE_HALF_WIDTH = 24.0f;
// Where the bridge is in its cycle when the bot sees each of its moves begin.
constexpr float PHASE_WOBBLE = 1.8f;
constexpr float PHASE_SINKING = 3.12f;
constexpr float PHASE_RISEN = 4.48f;
constexpr float BRIDGE_MOVED = 0.01f;
// Room for the endings of a long session's runs, so that the bot's own
// bookkeeping at a run's end stays out of the game's allocations in play.
constexpr std::size_t ENDINGS_ROOM = 4096;

// Only direct children of the street group that are initialized count as rows; with no game or no
// street the list ends up empty.
void FindRows(std::vector<StreetObject*>& rows) {
  rows.clear();
  if (!GameManager::Exists() || !GameManager::Instance().streetGroup) return;
  for (Transform* child : GameManager::Instance().streetGroup->Children()) {
    if (auto* row = child->Object().GetComponent<StreetObject>(); row && row->initialized)
      rows.push_back(row);
  }
}

// A car's world bounds, its lane's matrix worked out once for all its cars:
// the same figures as BoxCollider::WorldBounds.
class LaneBounds {
 public:
  // Reuses the parent's matrix while consecutive cars share a parent. The cache compares only the
  // pointer and would miss a lane that moved, so an instance must not outlive one look. A box
  // without a parent is already in world space.
  BoxCollider::Bounds Of(const BoxCollider& box) {
    const Transform& t = box.GetTransform();
    const Transform* parent = t.Parent();
    if (!parent) return box.BoundsIn(t.LocalMatrix());
    if (parent != lane) {
      lane = parent;
      laneToWorld = parent->LocalToWorld();
    }
    return box.BoundsIn(laneToWorld * t.LocalMatrix());
  }

 private:
  const Transform* lane = nullptr;
  glm::mat4 laneToWorld{1.0f};
};

}  // namespace

Autoplay::Autoplay(BotFinger& finger) : finger(finger) {
  endings.reserve(ENDINGS_ROOM);
  GameManager::OnGameStarted.Add(this, [this] {
    if (!runLive) ++runs;
    runLive = true;
  });
  GameManager::OnGameEnding.Add(this, [this] { OnGameEnding(); });
  GameManager::OnScoreUpdated.Add(this,
                                  [this](std::int64_t score) { bestScore = std::max(bestScore, score); });
  GameManager::OnGameContinued.Add(this, [this] {
    ++continues;
    runLive = true;
    ++streetsBuilt;
    streetKnown = false;
  });
  for (Event<>* street : {&GameManager::OnGameEnded, &GameManager::OnGameLevelChanged})
    street->Add(this, [this] {
      ++streetsBuilt;
      streetKnown = false;
    });
}

// The handlers capture this, so each event subscribed to in the constructor has to be left here.
Autoplay::~Autoplay() {
  GameManager::OnGameStarted.Remove(this);
  GameManager::OnGameEnding.Remove(this);
  GameManager::OnScoreUpdated.Remove(this);
  GameManager::OnGameEnded.Remove(this);
  GameManager::OnGameLevelChanged.Remove(this);
  GameManager::OnGameContinued.Remove(this);
}

void Autoplay::OnGameEnding() {
  runLive = false;
  const GameManager& game = GameManager::Instance();
  BotRunEnd ending{game.level, game.score, BotRunEnd::Cause::CAR, runs,
                   !endings.empty() && endings.back().run == runs};
  PlayerObject* player = game.playerObject;
  const BoxCollider* body = player ? player->playerGroupCollider : nullptr;
  FindRows(rows);
  for (StreetObject* row : rows) {
    const BoxCollider* fall = row->bridgeFallCollider;
    if (body && fall && fall->IsActiveAndEnabled() && body->WorldBounds().Overlaps(fall->WorldBounds())) {
      ending.cause = BotRunEnd::Cause::RIVER;
      break;
    }
  }
  ++(ending.cause == BotRunEnd::Cause::RIVER ? deathsByRiver : deathsByCar);
  endings.push_back(ending);
}

void Autoplay::SeeStreet(double now) {
  const Transform* group = GameManager::Exists() ? GameManager::Instance().streetGroup : nullptr;
  static const std::vector<Transform*> none;
  const std::vector<Transform*>& children = group ? group->Children() : none;
  if (streetKnown && std::equal(children.begin(), children.end(), streetSeen.begin(), streetSeen.end()))
    return;
  streetKnown = true;
  streetSeen.assign(children.begin(), children.end());
  FindRows(rows);
  rowViews.clear();
  carsOnStreet = 0;
  for (StreetObject* row : rows) {
    // Lanes only lose cars or replace them, never outgrow what they were built with.
    carsOnStreet += row->cars.size();
    RowView view{row};
    if (row->IsRiver() && row->bridgeFallCollider) {
      RiverWatch& watch = bridges[row];
      // A bridge starts its cycle when its street is built.
      if (watch.street != streetsBuilt) watch = RiverWatch{now, 0, false, streetsBuilt};
      view.river = &watch;
      const auto bounds = row->bridgeFallCollider->WorldBounds();
      view.minZ = bounds.min.z;
      view.maxZ = bounds.max.z;
    } else if (row->region) {
      const BoxCollider::Bounds span = row->region->WorldBounds();
      view.spanned = true;
      view.minZ = span.min.z;
      view.maxZ = span.max.z;
    }
    rowViews.push_back(view);
  }
}

void Autoplay::WatchBridge(StreetObject& river, RiverWatch& watch, double now) {
  if (!river.bridgeTransform) return;
  const glm::vec3 p = river.bridgeTransform->localPosition;
  const bool wobble = std::abs(p.x) > BRIDGE_MOVED && p.y > -BRIDGE_MOVED;
  if (wobble && !watch.wobbling) watch.cycleStart = now - PHASE_WOBBLE;
  watch.wobbling = wobble;
  if (p.y < -BRIDGE_MOVED && watch.lastY >= -BRIDGE_MOVED) watch.cycleStart = now - PHASE_SINKING;
  if (p.y >= -BRIDGE_MOVED && watch.lastY < -BRIDGE_MOVED) watch.cycleStart = now - PHASE_RISEN;
  watch.lastY = p.y;
}

void Autoplay::Look(const SeenCourier* courier) {
  const double now = Time::time;
  cars.clear();
  rivers.clear();
  LaneBounds lanes;
  SeeStreet(now);
  cars.reserve(carsOnStreet);
  for (const RowView& view : rowViews) {
    StreetObject* row = view.row;
    if (view.river) {
      WatchBridge(*row, *view.river, now);
      const float phase = static_cast<float>(now - view.river->cycleStart);
      rivers.push_back(
          {view.minZ, view.maxZ, std::fmod(std::max(phase, 0.0f), AutoplayPlanner::BRIDGE_CYCLE)});
      continue;
    }
    // Only the cars the courier can reach count; a row out of reach is not
    // looked into, so its far traffic may go on sleeping.
    if (!courier) continue;
    if (view.spanned && !AutoplayPlanner::InReach(*courier, view.minZ, view.maxZ)) continue;
    if (row->cars.empty()) continue;
    const float vx = row->directionRightToLeft ? -row->carSpeed : row->carSpeed;
    // The cars stand in the order they come, the front first: once one is
    // still to come onto the screen, so are all behind it.
    row->LookAtCarsFromFront([&](CarObject& car) {
      if (!car.active) return true;
      const BoxCollider* box = car.Trigger();
      if (!box) return true;
      const auto b = lanes.Of(*box);
      if (vx < 0 ? b.min.x > VISIBLE_HALF_WIDTH : b.max.x < -VISIBLE_HALF_WIDTH) return false;
      if (b.max.x >= -VISIBLE_HALF_WIDTH && b.min.x <= VISIBLE_HALF_WIDTH)
        cars.push_back({b.min.x, b.max.x, b.min.z, b.max.z, vx});
      return true;
    });
  }
}

// Returns 0 when neither way is preferred: no conveyor position, or empty hands and no items
// waiting. With the conveyor at z 0 and the courier at z 3, carrying an item means up, and empty
// hands with items waiting mean down.
int Autoplay::WantedDirection(float z) const {
  const GameManager& game = GameManager::Instance();
  if (!game.deliveryItemReadyPosition) return 0;
  const float conveyorZ = game.deliveryItemReadyPosition->Position().z;
  // With an item, the nearer drop point; without, back to the conveyor.
  if (game.playerHasDeliveryItem)
    return z > conveyorZ ? GameConfig::PLAYER_DIRECTION_UP : GameConfig::PLAYER_DIRECTION_DOWN;
  if (game.deliveryItems.empty()) return 0;
  return z > conveyorZ ? GameConfig::PLAYER_DIRECTION_DOWN : GameConfig::PLAYER_DIRECTION_UP;
}

// The menus' buttons, pressed where a person would press them: the consent's
// OK and the cross-promotion's close over the main menu, Play, the
// continue when the wallet can pay for it, and Play again. Left alone, the
// continue window counts down to the game-end menu.
bool Autoplay::PressMenuButton() {
  const char* handler = nullptr;
  switch (GameState::Current()) {
    case GAMESTATE::MAIN_MENU:
      // The consent popup and the cross-promotion panel are answered before Play.
      for (const char* first : {"AdConsentOkClicked", "CrosspromoMenuCloseClicked", "MainMenuPlayClicked"}) {
        // The first pressable button in list order wins, so Play is chosen only when neither of
        // the others can be pressed.
        if (!handler && CanvasPointer::FindPressable(first)) handler = first;
      }
      break;
    case GAMESTATE::CONTINUE_MENU:
      if (DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS) >= GameConfig::PRICE_GAME_CONTINUE)
        handler = "ContinueGameMenuContinueWithCurrencyClicked";
      break;
    case GAMESTATE::GAMEEND_MENU:
      handler = "GameEndMenuPlayAgainClicked";
      break;
    default:
      return false;
  }
  glm::vec2 point(0.0f);
  // The second lookup fetches the point to press. False lets BeforeFrame carry on as if there were
  // no menu.
  if (!handler || !CanvasPointer::FindPressable(handler, &point)) return false;
  finger.PressAt(point);
  return true;
}

void Autoplay::BeforeFrame() {
  // A tap takes two calls, down in one and up in the next, and nothing else is decided in the
  // second.
  if (finger.IsDown()) {
    finger.Lift();
    return;
  }
  if (!GameManager::Exists() || !DataManager::Exists()) return;
  if (PressMenuButton()) return;
  GameManager& game = GameManager::Instance();
  if (runLive) bestLevel = std::max(bestLevel, game.level);
  PlayerObject* player = game.playerObject;
  if (!player || !player->playing || !game.TapsEnabled()) {
    Look(nullptr);
    return;
  }

  if (player->powerUp != seenPowerup) {
    seenPowerup = player->powerUp;
    powerupSince = Time::time;
  }
  // The shield counts only if it outlasts the whole look-ahead plus 0.3 seconds, 1.9 in all; a
  // power-up of 8 seconds is thus relied on for its first 6.1.
  const float powerupLeft = GameConfig::TIME_POWERUP - static_cast<float>(Time::time - powerupSince);
  const bool shielded = player->powerUp != POWERUP::NONE && powerupLeft > AutoplayPlanner::HORIZON + 0.3f;

  // Zeroed so that without a body collider the courier is treated as a point, with only the
  // planner's margin around it.
  SeenCourier courier{};
  courier.z = player->playerObjectTransform->Position().z;
  if (const BoxCollider* body = player->playerGroupCollider) {
    const auto b = body->WorldBounds();
    courier.backDepth = courier.z - b.min.z;
    courier.frontDepth = b.max.z - courier.z;
    courier.halfWidth = (b.max.x - b.min.x) * 0.5f;
  }
  courier.direction = player->direction;
  courier.speed = player->speed;
  courier.limitUp = GameManager::MOVEMENT_LIMIT_UP;
  courier.limitDown = GameManager::MOVEMENT_LIMIT_DOWN;
  courier.running = player->firstTapDone;
  courier.safeFromCars = shielded;
  courier.safeFromRivers = shielded;
  Look(&courier);
  // Look tested whole rows; this drops single cars out of reach, leaving fewer for the planner's
  // many simulated runs.
  std::erase_if(cars,
                [&](const SeenCar& car) { return !AutoplayPlanner::InReach(courier, car.minZ, car.maxZ); });
  if (AutoplayPlanner::ShouldTap(courier, WantedDirection(courier.z), cars, rivers)) finger.Press();
}

std::string Autoplay::Summary() const {
  // The ordered type keeps the keys in the order they are added here.
  nlohmann::ordered_json line;
  line["summary"] = true;
  line["runs"] = runs;
  line["continues"] = continues;
  line["bestLevel"] = bestLevel;
  line["bestScore"] = bestScore;
  line["deathsByCar"] = deathsByCar;
  line["deathsByRiver"] = deathsByRiver;
  return line.dump();
}

}  // namespace vel
