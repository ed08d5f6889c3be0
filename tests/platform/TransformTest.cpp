/*
 * Checks how position, rotation and scale combine through a chain of parents, how world values are
 * written back as local ones, and what a change of parent keeps. The fixture's parent shifts,
 * turns and scales at once, so a part left out of a calculation gives a different number. The
 * tests at the end need no scene and check the conversion between Euler angles and quaternions in
 * both directions.
 */
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "FrameFixture.h"
#include "platform/SceneObject.h"

namespace vel {
namespace {

using test::ExpectSameRotation;
using test::ExpectVecNear;

class TransformTest : public test::FrameFixture {
 protected:
  // A parent at (10, 0, 0), turned 90 degrees about y and scaled by 2, with one child.
  void SetUp() override {
    FrameFixture::SetUp();
    parent = &SceneObject::Create("Parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.SetLocalEulerAngles({0, 90, 0});
    // The same factor on all axes keeps turned children free of shear, so one world scale per axis
    // describes them exactly.
    parent->transform.localScale = glm::vec3(2.0f);
    child = &SceneObject::Create("Child", &parent->transform);
  }

  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComeFromTheParentChain) {
  child->transform.localPosition = {1, 0, 0};
  child->transform.SetLocalEulerAngles({0, 90, 0});
  child->transform.localScale = {1, 3, 1};

  // Scaled by 2, then +x turned a quarter about y points to -z.
  ExpectVecNear({10, 0, -2}, child->transform.Position());
  ExpectVecNear({0, 180, 0}, child->transform.EulerAngles(), 1e-3f);
  ExpectVecNear({2, 6, 2}, child->transform.LossyScale());

  SceneObject& grandchild = SceneObject::Create("Grandchild", &child->transform);
  grandchild.transform.localPosition = {0, 0, 1};
  // The child faces -z in the world; its local +z is world -z, scaled by 2.
  ExpectVecNear({10, 0, -4}, grandchild.transform.Position());
}

TEST_F(TransformTest, SettingWorldValuesWritesLocalOnesAgainstTheParent) {
  // The parent is undone step by step: less its position the point is (0, 4, -6), turned back a
  // quarter about y it is (6, 4, 0), and halved it is (3, 2, 0).
  child->transform.SetPosition({10, 4, -6});
  ExpectVecNear({3, 2, 0}, child->transform.localPosition);
  ExpectVecNear({10, 4, -6}, child->transform.Position());

  // The world turn asked for is the parent's own, which leaves the child none; the 270 degrees
  // below leave it 270 - 90 = 180.
  child->transform.SetRotation(Transform::EulerToQuat({0, 90, 0}));
  ExpectSameRotation(glm::quat(1, 0, 0, 0), child->transform.localRotation);

  child->transform.SetEulerAngles({0, 270, 0});
  ExpectVecNear({0, 180, 0}, child->transform.LocalEulerAngles(), 1e-3f);
}

TEST_F(TransformTest, PointsRoundTripBetweenLocalAndWorld) {
  child->transform.localPosition = {1, 2, 3};
  child->transform.SetLocalEulerAngles({30, 45, 60});
  const glm::vec3 local(0.5f, -1.5f, 4.0f);
  const glm::vec3 world = child->transform.TransformPoint(local);
  ExpectVecNear(local, child->transform.InverseTransformPoint(world));
  ExpectVecNear(child->transform.Position(), child->transform.TransformPoint(glm::vec3(0.0f)));
}

// Parent and child turn 90 degrees each about y, which flips forward (+z) and right (+x) and
// leaves up alone. The results have length one although the parent scales by 2.
TEST_F(TransformTest, DirectionsFollowTheWorldRotation) {
  child->transform.SetLocalEulerAngles({0, 90, 0});
  ExpectVecNear({0, 0, -1}, child->transform.Forward());
  ExpectVecNear({0, 1, 0}, child->transform.Up());
  ExpectVecNear({-1, 0, 0}, child->transform.Right());
}

// SetParent has to rewrite the local values here. The child's world position stays (16, 4, -2) and
// its world scale 2, so under the other object, which halves, its local scale has to become 4.
TEST_F(TransformTest, ReparentingWithWorldPositionStaysKeepsTheWorldPlacement) {
  child->transform.localPosition = {1, 2, 3};
  child->transform.SetLocalEulerAngles({10, 20, 30});
  const glm::vec3 position = child->transform.Position();
  const glm::quat rotation = child->transform.Rotation();
  const glm::vec3 scale = child->transform.LossyScale();

  SceneObject& other = SceneObject::Create("Other");
  other.transform.localPosition = {-5, 1, 7};
  other.transform.SetLocalEulerAngles({0, 0, 45});
  other.transform.localScale = {0.5f, 0.5f, 0.5f};

  struct Move {
    const char* name;
    Transform* newParent;
  };
  // The moves follow on from one another and are held against the values read before the first, so
  // rounding from one carries into the next.
  for (const Move& move : {Move{"to another parent", &other.transform}, Move{"detached", nullptr},
                           Move{"back under the first parent", &parent->transform}}) {
    SCOPED_TRACE(move.name);
    child->transform.SetParent(move.newParent, true);
    EXPECT_EQ(move.newParent, child->transform.Parent());
    ExpectVecNear(position, child->transform.Position(), 1e-3f);
    ExpectSameRotation(rotation, child->transform.Rotation());
    ExpectVecNear(scale, child->transform.LossyScale(), 1e-3f);
  }
}

// The local numbers stay and the world place jumps: (1, 0, 0) under the parent was (10, 0, -2) in
// the world.
TEST_F(TransformTest, ReparentingWithoutWorldPositionStaysKeepsTheLocalValues) {
  child->transform.localPosition = {1, 0, 0};
  child->transform.SetParent(nullptr, false);
  ExpectVecNear({1, 0, 0}, child->transform.localPosition);
  ExpectVecNear({1, 0, 0}, child->transform.Position());
  EXPECT_EQ(nullptr, child->transform.Parent());
}

TEST_F(TransformTest, ChildListsFollowReparenting) {
  SceneObject& other = SceneObject::Create("Other");
  child->transform.SetParent(&other.transform);
  EXPECT_TRUE(parent->transform.Children().empty());
  ASSERT_EQ(1u, other.transform.Children().size());
  EXPECT_EQ(&child->transform, other.transform.Children()[0]);
  EXPECT_TRUE(child->transform.IsChildOf(other.transform));
  EXPECT_FALSE(child->transform.IsChildOf(parent->transform));
  EXPECT_EQ(child, other.FindChild("Child"));
}

// Walks over a group's children (drawing, enabling, the lanes) go in the order they joined.
TEST_F(TransformTest, ChildrenLeavingKeepTheOthersInTheOrderTheyJoined) {
  // The list is now child, second, third, fourth. Filling the gap child leaves with the last entry
  // would put fourth ahead of second and fail here.
  SceneObject& second = SceneObject::Create("Second", &parent->transform);
  SceneObject& third = SceneObject::Create("Third", &parent->transform);
  SceneObject& fourth = SceneObject::Create("Fourth", &parent->transform);
  child->transform.SetParent(nullptr, false);
  third.transform.SetParent(nullptr, true);
  const std::vector<Transform*> left{&second.transform, &fourth.transform};
  EXPECT_EQ(left, parent->transform.Children());
  third.transform.SetParent(&parent->transform, false);
  const std::vector<Transform*> back{&second.transform, &fourth.transform, &third.transform};
  EXPECT_EQ(back, parent->transform.Children());
}

// A transform below itself would make a loop that a walk up the parents never leaves. A refused
// call leaves the old links as they were, also when an object is given itself.
TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  SceneObject& grandchild = SceneObject::Create("Grandchild", &child->transform);
  parent->transform.SetParent(&grandchild.transform);
  EXPECT_EQ(nullptr, parent->transform.Parent());
  EXPECT_EQ(&parent->transform, child->transform.Parent());
  child->transform.SetParent(&child->transform);
  EXPECT_EQ(&parent->transform, child->transform.Parent());
}

// Euler angles turn about z first, then x, then y; each case would land
// elsewhere in any other order.
TEST(EulerAnglesTest, ApplyZThenXThenY) {
  struct Case {
    glm::vec3 angles, vector, expected;
  };
  // In the first case x takes +z to -y, and y leaves that alone. With y before x, +z would go to
  // +x and stay there.
  const Case cases[] = {
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angles.x << ", " << c.angles.y << ", " << c.angles.z);
    ExpectVecNear(c.expected, Transform::EulerToQuat(c.angles) * c.vector);
  }
}

// Compares rotations, not angles, because several sets of angles describe one turn: -720 about y
// is no turn, and at -90 about x the other two axes line up.
TEST(EulerAnglesTest, RoundTripThroughQuaternionsIntoZeroTo360) {
  const glm::vec3 cases[] = {{0, 0, 0},   {30, 45, 60},  {0, 180, 0}, {350, 10, 20},
                             {-90, 0, 0}, {10, -720, 5}, {89, 30, 0}, {0, 0, 270}};
  for (const glm::vec3& angles : cases) {
    SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
    const glm::quat q = Transform::EulerToQuat(angles);
    const glm::vec3 back = Transform::QuatToEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    ExpectSameRotation(q, Transform::EulerToQuat(back));
  }
}

// Just short of the vertical the three angles are still distinct, though the sine of 89.9 degrees
// is only about 0.0000015 below one. Negative x wraps: 360 - 89.3 = 270.7.
TEST(EulerAnglesTest, AnglesNearTheVerticalReadBackAsTheyWereSet) {
  struct Case {
    glm::vec3 set, read;
  };
  const Case cases[] = {
      {{89.5f, 10, 30}, {89.5f, 10, 30}},
      {{-89.3f, 20, 40}, {270.7f, 20, 40}},
      {{89.9f, 0, 15}, {89.9f, 0, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << ", " << c.set.y << ", " << c.set.z);
    ExpectVecNear(c.read, Transform::QuatToEuler(Transform::EulerToQuat(c.set)), 0.01f);
  }
}

}  // namespace
}  // namespace vel
