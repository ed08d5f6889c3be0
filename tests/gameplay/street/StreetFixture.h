#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "../../platform/FrameFixture.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "pools/PoolManager.h"
#include "scenes/Layers.h"
#include "scenes/PoolTemplates.h"
#include "services/AudioManager.h"

namespace vel::test {

// The street's world without the rest of the game: the global state, the
// scene's pools and the game session that builds streets into its group.
class StreetFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    RegisterLayers();
    Random::Seed(11);
    GameState::Set(GAMESTATE::PLAYING);
    pools = &SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    BuildPoolTemplates(*pools);
    StartupEvents::OnLoadingSceneCompleted.Raise();
    SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    game = &GameManager::Instance();
    game->streetGroup = &SceneObject::Create("Street").transform;
    game->activeDeliveryObjectIngameObject = INGAME_OBJECT::DELIVERY_ITEM_FASTFOOD;
  }

  void BuildLevel(int level) {
    game->level = level;
    game->CreateStreet(false);
  }

  // The street's rows in placement order.
  std::vector<StreetObject*> Rows() const {
    std::vector<StreetObject*> rows;
    for (Transform* child : game->streetGroup->Children()) {
      if (auto* row = child->Object().GetComponent<StreetObject>()) rows.push_back(row);
    }
    return rows;
  }

  std::vector<StreetObject*> Lanes() const {
    std::vector<StreetObject*> lanes;
    for (StreetObject* row : Rows()) {
      if (row->IsLane()) lanes.push_back(row);
    }
    return lanes;
  }

  // A row taken straight from its pool and initialised at the street's origin.
  StreetObject& PlaceRow(INGAME_OBJECT kind) {
    SceneObject* object = game->CreateStreetPart(kind, 0);
    EXPECT_NE(nullptr, object);
    StreetObject& row = *object->GetComponent<StreetObject>();
    row.Init(INGAME_OBJECT::NONE);
    return row;
  }

  std::size_t IdleObjects(INGAME_OBJECT kind) const {
    return pools->ingameObjects[static_cast<std::size_t>(pools->ingameObjectIndex[static_cast<int>(kind)])]
        .pool->Count();
  }

  PoolManager* pools = nullptr;
  GameManager* game = nullptr;
};

}  // namespace vel::test
