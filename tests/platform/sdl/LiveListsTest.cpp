/*
 * Checks the lists the renderer draws from: live mesh renderers and canvases, the renderers held
 * by each region, and those outside all regions. The tests switch, move and destroy objects in a
 * small scene and compare the lists after each change, without regard to order. Switching and
 * moving must show in the lists at once, while a destroyed object is looked for only after Step
 * has run a frame. A final test covers the sprite registry, which is static and so is cleared at
 * both ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../FrameFixture.h"
#include "art/Primitives.h"
#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Canvas.h"

namespace vel {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class LiveListsTest : public test::FrameFixture {};

TEST_F(LiveListsTest, MeshRenderersAreListedWhileLive) {
  const auto box = MakeBox({1, 1, 1}, {1, 1, 1});
  SceneObject& parent = SceneObject::Create("Parent");
  auto& a = parent.AddComponent<MeshRenderer>(box);
  SceneObject& child = SceneObject::Create("Child", &parent.transform);
  auto& b = child.AddComponent<MeshRenderer>(box);
  SceneObject& other = SceneObject::Create("Other");
  auto& c = other.AddComponent<MeshRenderer>(box);
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&a, &b, &c));

  // Switching the parent off also takes out the child's renderer, though the child itself was not
  // touched.
  parent.SetActive(false);
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&c));
  parent.SetActive(true);
  // This disables one component, not its object, and only that renderer leaves the list.
  b.SetEnabled(false);
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&a, &c));
  SceneObject::Destroy(other);
  Step();
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&a));
  World::Reset();
  EXPECT_THAT(MeshRenderer::Live(), IsEmpty());
}

// The renderer draws only what the regions in sight list, and what no region
// holds: a renderer listed under a region it has left would vanish or be drawn twice.
TEST_F(LiveListsTest, MeshRenderersAreListedUnderTheirNearestRegion) {
  const auto box = MakeBox({1, 1, 1}, {1, 1, 1});
  SceneObject& outer = SceneObject::Create("Outer");
  Region& outerRegion = outer.AddComponent<Region>();
  SceneObject& inner = SceneObject::Create("Inner", &outer.transform);
  auto& onInner = inner.AddComponent<MeshRenderer>(box);
  SceneObject& leaf = SceneObject::Create("Leaf", &inner.transform);
  auto& onLeaf = leaf.AddComponent<MeshRenderer>(box);
  SceneObject& loose = SceneObject::Create("Loose");
  auto& onLoose = loose.AddComponent<MeshRenderer>(box);
  // The leaf sits two levels below the region, so the search goes up through all ancestors and not
  // just to the parent.
  EXPECT_THAT(outerRegion.Renderers(), UnorderedElementsAre(&onInner, &onLeaf));
  EXPECT_THAT(MeshRenderer::OutsideRegions(), UnorderedElementsAre(&onLoose));

  // A region switched on below takes what is under it from the one above.
  Region& innerRegion = inner.AddComponent<Region>();
  // The renderer on the inner object itself moves as well: a region holds what is on its own
  // object, not only what is below it.
  EXPECT_THAT(outerRegion.Renderers(), IsEmpty());
  EXPECT_THAT(innerRegion.Renderers(), UnorderedElementsAre(&onInner, &onLeaf));
  innerRegion.SetEnabled(false);
  EXPECT_THAT(outerRegion.Renderers(), UnorderedElementsAre(&onInner, &onLeaf));
  innerRegion.SetEnabled(true);

  // Moves carry renderers between regions and out of them.
  loose.transform.SetParent(&leaf.transform, false);
  EXPECT_THAT(innerRegion.Renderers(), UnorderedElementsAre(&onInner, &onLeaf, &onLoose));
  EXPECT_THAT(MeshRenderer::OutsideRegions(), IsEmpty());
  // Moving the leaf takes the loose object along, since it became the leaf's child above; both
  // must change lists together.
  leaf.transform.SetParent(&outer.transform, false);
  EXPECT_THAT(outerRegion.Renderers(), UnorderedElementsAre(&onLeaf, &onLoose));
  leaf.transform.SetParent(nullptr, false);
  EXPECT_THAT(MeshRenderer::OutsideRegions(), UnorderedElementsAre(&onLeaf, &onLoose));

  // Switched off, a renderer is in no list; back on, it joins its region again.
  onInner.SetEnabled(false);
  EXPECT_THAT(innerRegion.Renderers(), IsEmpty());
  onInner.SetEnabled(true);
  EXPECT_THAT(innerRegion.Renderers(), UnorderedElementsAre(&onInner));
  outer.SetActive(false);
  // The inner region is still a child of the outer object and goes dark with it. The leaf and the
  // loose object were moved out before, so they stay listed.
  EXPECT_THAT(innerRegion.Renderers(), IsEmpty());
  EXPECT_THAT(outerRegion.Renderers(), IsEmpty());
  EXPECT_THAT(MeshRenderer::OutsideRegions(), UnorderedElementsAre(&onLeaf, &onLoose));
  // Destroying the leaf also destroys the loose object beneath it, which leaves nothing outside
  // the regions.
  SceneObject::Destroy(leaf);
  Step();
  EXPECT_THAT(MeshRenderer::OutsideRegions(), IsEmpty());
}

TEST_F(LiveListsTest, ARegionsDrawnBoxHoldsEveryMeshInItsTree) {
  const auto box = MakeBox({2, 2, 2}, {1, 1, 1});
  SceneObject& row = SceneObject::Create("Row");
  row.transform.localPosition = {100, 0, 0};
  Region& region = row.AddComponent<Region>(glm::vec3(0.0f), glm::vec3(1.0f));
  // The bounds are in the row's own space: a box of size 1 about the centre runs from -0.5 to 0.5,
  // and the row's place at x = 100 does not enter into it.
  const BoxCollider::Bounds bare = region.DrawnBounds();
  EXPECT_EQ(glm::vec3(-0.5f), bare.min) << "with no meshes, the drawn box is the region's own";
  EXPECT_EQ(glm::vec3(0.5f), bare.max);
  SceneObject& prop = SceneObject::Create("Prop", &row.transform);
  prop.transform.localPosition = {0, 0, 5};
  prop.AddComponent<MeshRenderer>(box);
  prop.SetActive(false);  // a hidden prop may be the one shown later
  // Called once the prop is in place. The mesh is 2 wide and centred at z = 5, so it covers z from
  // 4 to 6; joined with the region's own box that gives -0.5 to 6 in z, and -1 to 1 in x and y.
  region.HoldMeshes();
  const BoxCollider::Bounds drawn = region.DrawnBounds();
  EXPECT_EQ(glm::vec3(-1, -1, -0.5f), drawn.min);
  EXPECT_EQ(glm::vec3(1, 1, 6), drawn.max);
}

TEST_F(LiveListsTest, CanvasesAreListedWhileLive) {
  SceneObject& first = SceneObject::Create("First");
  auto& a = first.AddComponent<Canvas>();
  SceneObject& second = SceneObject::Create("Second");
  auto& b = second.AddComponent<Canvas>();
  EXPECT_THAT(Canvas::Live(), UnorderedElementsAre(&a, &b));
  a.SetEnabled(false);
  EXPECT_THAT(Canvas::Live(), UnorderedElementsAre(&b));
  a.SetEnabled(true);
  SceneObject::Destroy(second);
  Step();
  EXPECT_THAT(Canvas::Live(), UnorderedElementsAre(&a));
}

TEST(SpritesTest, KeepsOnlyPixelsThatMatchTheirSize) {
  Sprites::Clear();
  // Pixels take four bytes each, so a 2 by 1 sprite needs exactly 8.
  EXPECT_TRUE(Sprites::Register("coin", {2, 1, std::vector<std::uint8_t>(8, 255)}));
  const Sprites::Entry* coin = Sprites::Find("coin");
  ASSERT_NE(nullptr, coin);
  // Copied out, because a later Register may change the entry the pointer leads to.
  const auto version = coin->version;

  EXPECT_FALSE(Sprites::Register("coin", {2, 2, std::vector<std::uint8_t>(8, 0)})) << "too few pixels";
  // Here the empty pixel list does match the size, 0 times 0, yet a sprite without pixels is still
  // refused.
  EXPECT_FALSE(Sprites::Register("coin", {0, 0, {}}));
  EXPECT_EQ(2, Sprites::Find("coin")->pixels.width) << "a refused sprite keeps the old pixels";
  // The version must stay put on a refusal, since a change in it is what marks the pixels as
  // replaced.
  EXPECT_EQ(version, Sprites::Find("coin")->version);

  EXPECT_TRUE(Sprites::Register("coin", {1, 1, {1, 2, 3, 4}}));
  EXPECT_NE(version, Sprites::Find("coin")->version) << "replaced pixels upload again";
  Sprites::Remove("coin");
  EXPECT_EQ(nullptr, Sprites::Find("coin"));
  Sprites::Clear();
}

}  // namespace
}  // namespace vel
