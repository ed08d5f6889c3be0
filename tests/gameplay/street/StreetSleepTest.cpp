#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "StreetFixture.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Physics.h"
#include "platform/Region.h"
#include "platform/World.h"

namespace vel {
namespace {

class StreetSleepTest : public test::StreetFixture {
 protected:
  // A courier standing still at z: the rows away from it let their traffic sleep.
  void PutCourierAt(float z, float x = 0) {
    SceneObject& courier = SceneObject::Create("Courier");
    courier.SetActive(false);  // stands still: only its box is read
    courier.transform.localPosition = {x, 0, z};
    PlayerObject& player = courier.AddComponent<PlayerObject>();
    player.playerGroupCollider =
        &courier.AddComponent<BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.8f, 1, 0.8f));
    game->playerObject = &player;
  }

  // Every car and pickup of the street, to the bit, and the next random draw.
  std::vector<std::uint32_t> Traffic() {
    std::vector<std::uint32_t> bits;
    auto add = [&bits](float value) {
      std::uint32_t word = 0;
      std::memcpy(&word, &value, sizeof word);
      bits.push_back(word);
    };
    for (StreetObject* lane : Lanes()) {
      lane->region->Look();
      bits.push_back(static_cast<std::uint32_t>(lane->cars.size()));
      bits.push_back(static_cast<std::uint32_t>(lane->collectibleObjects.size()));
      for (const CarObject* car : lane->cars)
        for (int axis = 0; axis < 3; ++axis) add(car->carTransform->localPosition[axis]);
      for (const CollectibleObject* pickup : lane->collectibleObjects)
        for (int axis = 0; axis < 3; ++axis) add(pickup->collectibleTransform->localPosition[axis]);
    }
    add(Random::Value());
    return bits;
  }

  // A look into a lane: whole, or as far as its two front cars, as the bot
  // looks no further than the screen.
  static void LookInto(StreetObject& lane, int frame) {
    if (frame % 2 == 0) return lane.Look();
    int left = 2;
    lane.LookAtCarsFromFront([&left](const CarObject&) { return --left > 0; });
  }

  // Frames of play with what wakes resting rows: the courier walking down the
  // street and jumping back, the frame time changing, a pause, and rows
  // looked into now and then. Each frame, the rows the courier is near must
  // have woken to its coming: their triggers take part in contacts.
  void PlayThroughWakings(SceneObject* courier, int& mostResting) {
    for (int frame = 0; frame < 2400; ++frame) {
      if (courier) courier->transform.localPosition.z = -0.25f * static_cast<float>(frame % 700);
      if (frame == 500) Time::timeScale = 0.5f;
      if (frame == 800) Time::timeScale = 1;
      if (frame == 1000) GameState::Set(GAMESTATE::CONTINUE_MENU);
      if (frame == 1100) GameState::Set(GAMESTATE::PLAYING);
      if (frame % 97 == 0) LookInto(*Lanes()[static_cast<std::size_t>(frame / 97) % Lanes().size()], frame);
      Step();
      int resting = 0;
      int asleepNear = 0;
      for (StreetObject* row : Rows()) {
        resting += World::Resting(*row) ? 1 : 0;
        if (!courier) continue;
        const BoxCollider::Bounds c = game->playerObject->playerGroupCollider->WorldBounds();
        const BoxCollider::Bounds r = row->region->WorldBounds();
        const bool near =
            r.max.z >= c.min.z - GameManager::ROAD_DEPTH && r.min.z <= c.max.z + GameManager::ROAD_DEPTH;
        asleepNear += near && row->region->Sleeping() ? 1 : 0;
      }
      EXPECT_EQ(0, asleepNear) << "frame " << frame;
      mostResting = std::max(mostResting, resting);
    }
  }

  // What meets a box standing in the middle of the busiest lane of a long
  // street, by frame. With the courier standing there too, the lanes near it
  // move only what may reach it; without one every lane moves every car.
  class MeetingLog : public Component {
   public:
    std::vector<std::string>* log = nullptr;
    long firstFrame = 0;
    void OnTriggerEnter(BoxCollider& other) override {
      log->push_back(std::to_string(Time::frameCount - firstFrame) + " " + other.Object().name);
    }
  };
  std::vector<std::string> MeetingsAt(float x, bool courierThere) {
    Random::Seed(4);
    BuildLevel(120);
    const std::vector<StreetObject*> lanes = Lanes();
    const StreetObject& busiest = **std::max_element(lanes.begin(), lanes.end(), [](auto* a, auto* b) {
      return a->cars.size() + a->collectibleObjects.size() < b->cars.size() + b->collectibleObjects.size();
    });
    const BoxCollider::Bounds lane = busiest.region->WorldBounds();
    const float z = (lane.min.z + lane.max.z) / 2;
    if (courierThere) PutCourierAt(z, x);
    std::vector<std::string> log;
    SceneObject& probe = SceneObject::Create("Probe");
    probe.transform.localPosition = {x, 0, z};
    probe.AddComponent<Rigidbody>();
    probe.AddComponent<BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(0.8f, 1, 0.8f));
    MeetingLog& meetings = probe.AddComponent<MeetingLog>();
    meetings.log = &log;
    meetings.firstFrame = Time::frameCount;
    Step(1800);
    GameManager::OnGameEnded.Raise();
    World::Destroy(probe);
    game->playerObject = nullptr;
    return log;
  }

  int SleepingLanes() const {
    int sleeping = 0;
    for (StreetObject* lane : Lanes()) sleeping += lane->region->Sleeping() ? 1 : 0;
    return sleeping;
  }
};

// Lanes left asleep move only their front cars and pickups; caught up, every
// one of them stands where moving all of them every frame put it, and the same
// cars left at the same frames, drawing the same random replacements.
TEST_F(StreetSleepTest, SleepingTrafficCaughtUpIsTheTrafficMovedEveryFrame) {
  for (std::uint64_t seed : {3u, 8u}) {
    Random::Seed(seed);
    BuildLevel(40);
    Step(1500);
    const std::vector<std::uint32_t> everyFrame = Traffic();
    EXPECT_EQ(0, SleepingLanes()) << "without a courier every lane moves every frame";
    GameManager::OnGameEnded.Raise();

    PutCourierAt(-30);
    Random::Seed(seed);
    BuildLevel(40);
    Step(1500);
    EXPECT_GT(SleepingLanes(), 10) << "seed " << seed;
    EXPECT_EQ(everyFrame, Traffic()) << "seed " << seed;
    GameManager::OnGameEnded.Raise();
    game->playerObject = nullptr;
  }
}

// Near the courier a lane moves only the cars and pickups that may reach it
// or leave, and contacts pass over the others; they catch up when looked at.
// Whatever stands where the courier does must meet the same traffic at the
// same frames as when every car of every lane moves each frame.
TEST_F(StreetSleepTest, TheCourierMeetsWhatItWouldMeetWereEveryCarMovedEachFrame) {
  for (float x : {-14.0f, 0.0f, 9.0f}) {
    SCOPED_TRACE("courier at x " + std::to_string(x));
    const std::vector<std::string> everyFrame = MeetingsAt(x, false);
    EXPECT_GT(everyFrame.size(), 5u) << "cars pass where the courier stands";
    EXPECT_EQ(everyFrame, MeetingsAt(x, true));
  }
}

// Sleeping rows are left out of contacts, and rows clear of the courier are
// passed over whole: nothing of a row may reach beyond the part of the world
// it says it fills, or the courier could pass through it.
TEST_F(StreetSleepTest, EveryTriggerOfARowLiesInsideItsPartOfTheWorld) {
  for (int level : {1, 7, 20, 41, 200}) {
    Random::Seed(static_cast<std::uint64_t>(level));
    BuildLevel(level);
    Step(600);
    for (StreetObject* row : Rows()) {
      ASSERT_NE(nullptr, row->region);
      const BoxCollider::Bounds part = row->region->WorldBounds();
      std::vector<BoxCollider*> triggers;
      row->Object().GetComponentsInChildren(triggers, true);
      for (const BoxCollider* trigger : triggers) {
        const BoxCollider::Bounds b = trigger->WorldBounds();
        EXPECT_GE(b.min.z, part.min.z) << "level " << level << ", " << trigger->Object().name;
        EXPECT_LE(b.max.z, part.max.z) << "level " << level << ", " << trigger->Object().name;
        EXPECT_GE(b.min.x, part.min.x) << "level " << level << ", " << trigger->Object().name;
        EXPECT_LE(b.max.x, part.max.x) << "level " << level << ", " << trigger->Object().name;
        EXPECT_GE(b.min.y, part.min.y) << trigger->Object().name;
        EXPECT_LE(b.max.y, part.max.y) << trigger->Object().name;
      }
    }
    GameManager::OnGameEnded.Raise();
  }
}

// Rows away from the courier are not called at all until their fronts may
// leave; counted afterwards, those frames leave every car and pickup where
// calling every lane every frame put it, whatever woke the rows meanwhile.
TEST_F(StreetSleepTest, RestingRowsMissNothingOfTheTrafficWhateverWakesThem) {
  for (std::uint64_t seed : {5u, 12u}) {
    int mostResting = 0;
    Random::Seed(seed);
    BuildLevel(60);
    PlayThroughWakings(nullptr, mostResting);
    const std::vector<std::uint32_t> everyFrame = Traffic();
    EXPECT_EQ(0, mostResting) << "without a courier every row is near";
    GameManager::OnGameEnded.Raise();

    PutCourierAt(0);
    Random::Seed(seed);
    BuildLevel(60);
    PlayThroughWakings(&game->playerObject->Object(), mostResting);
    EXPECT_GT(mostResting, 40) << "seed " << seed;
    EXPECT_EQ(everyFrame, Traffic()) << "seed " << seed;
    GameManager::OnGameEnded.Raise();
    game->playerObject = nullptr;
  }
}

}  // namespace
}  // namespace vel
