/*
 * Checks that the lists of live mesh renderers and canvases follow activation, enabling and
 * destruction, and that the sprite registry refuses pixel data that does not fit its stated size.
 * The list tests compare addresses without regard to order, and run a frame with Step after a
 * Destroy before looking again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../FrameFixture.h"
#include "art/Primitives.h"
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

  // Deactivating the parent takes out both its own renderer and the child's, so the effect on
  // objects further down is covered too.
  parent.SetActive(false);
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&c));
  parent.SetActive(true);
  // Disabling b touches that component alone; a, on the parent object, stays listed.
  b.SetEnabled(false);
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&a, &c));
  SceneObject::Destroy(other);
  Step();
  EXPECT_THAT(MeshRenderer::Live(), UnorderedElementsAre(&a));
  World::Reset();
  EXPECT_THAT(MeshRenderer::Live(), IsEmpty());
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
  // The registry is static, so it is emptied before and after to keep other tests apart.
  Sprites::Clear();
  EXPECT_TRUE(Sprites::Register("coin", {2, 1, std::vector<std::uint8_t>(8, 255)}));
  const Sprites::Entry* coin = Sprites::Find("coin");
  ASSERT_NE(nullptr, coin);
  const auto version = coin->version;

  // At four bytes a pixel, 2 x 2 needs 16 bytes and gets 8; the accepted 2 x 1 sprite had exactly
  // 8.
  EXPECT_FALSE(Sprites::Register("coin", {2, 2, std::vector<std::uint8_t>(8, 0)})) << "too few pixels";
  EXPECT_FALSE(Sprites::Register("coin", {0, 0, {}}));
  EXPECT_EQ(2, Sprites::Find("coin")->pixels.width) << "a refused sprite keeps the old pixels";
  EXPECT_EQ(version, Sprites::Find("coin")->version);

  EXPECT_TRUE(Sprites::Register("coin", {1, 1, {1, 2, 3, 4}}));
  EXPECT_NE(version, Sprites::Find("coin")->version) << "replaced pixels upload again";
  Sprites::Remove("coin");
  EXPECT_EQ(nullptr, Sprites::Find("coin"));
  Sprites::Clear();
}

}  // namespace
}  // namespace vel
