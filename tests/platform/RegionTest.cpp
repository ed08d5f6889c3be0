#include "platform/Region.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/SceneObject.h"

namespace vel {
namespace {

class RegionTest : public test::FrameFixture {};

// The region above an object, found the long way: up the tree to the first
// object with a live region.
Region* WalkUp(const Transform& t) {
  for (const Transform* at = &t; at; at = at->Parent()) {
    for (const auto& c : at->Object().Components()) {
      auto* region = dynamic_cast<Region*>(c.get());
      if (region && region->IsActiveAndEnabled()) return region;
    }
  }
  return nullptr;
}

// Objects move between rows, rows nest and switch on and off, regions come
// and go: the region kept for each object is always the one up its tree.
TEST_F(RegionTest, TheRegionAboveFollowsMovesAndRegionsSwitchingOnAndOff) {
  std::mt19937 random(5);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<SceneObject*> objects;
  std::vector<Region*> regions;
  for (int i = 0; i < 6; ++i) {
    SceneObject& row = SceneObject::Create("Row " + std::to_string(i));
    regions.push_back(&row.AddComponent<Region>());
    objects.push_back(&row);
  }
  for (int i = 0; i < 30; ++i) {
    SceneObject* parent = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
    objects.push_back(&SceneObject::Create("Thing", parent ? &parent->transform : nullptr));
  }
  for (int step = 0; step < 2000; ++step) {
    SceneObject& object = *objects[pick(objects.size())];
    switch (pick(5)) {
      case 0: {
        SceneObject& parent = *objects[pick(objects.size())];
        if (!parent.transform.IsChildOf(object.transform)) object.SetParent(&parent, pick(2) == 0);
        break;
      }
      case 1:
        object.SetParent(nullptr);
        break;
      case 2:
        regions[pick(regions.size())]->SetEnabled(pick(2) == 0);
        break;
      case 3:
        object.SetActive(pick(3) != 0);
        break;
      default:
        if (regions.size() < 12 && !object.GetComponent<Region>())
          regions.push_back(&object.AddComponent<Region>());
    }
    for (const SceneObject* o : objects)
      ASSERT_EQ(WalkUp(o->transform), Region::Above(o->transform)) << o->name << " after step " << step;
  }
}

}  // namespace
}  // namespace vel
