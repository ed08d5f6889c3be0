/*
 * Builds small trees of canvases, rectangles, images and labels and checks the vertices and draw
 * commands that UiBatch makes of them. Images carry a number in their red channel, which comes
 * back in the vertex colours and tells which quads were drawn and in what order. Positions are
 * laid out in canvas units and come out in screen pixels, multiplied by the canvas's scale factor.
 * The batch is given the live canvases on each Build, so a test can change the scene and build
 * again. Tests that need real glyphs are skipped where the system fonts are missing.
 */
#include "platform/sdl/gl/UiBatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../FrameFixture.h"
#include "platform/SceneObject.h"
#include "platform/sdl/gl/FontAtlas.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

// Images are told apart by their red channel.
Color Tag(int red) { return {static_cast<float>(red) / 255.0f, 0, 0, 1}; }

class UiBatchTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // The screen size is static state shared with other tests, so it is set again for each one.
    Screen::width = 1080;
    Screen::height = 1920;
  }

  Canvas& MakeCanvas(const std::string& name, int order, float scale = 1.0f) {
    SceneObject& object = SceneObject::Create(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    canvas.scaleFactor = scale;
    // Anchors in opposite corners with a size delta of zero stretch the canvas's rectangle over
    // its whole parent, with no margin.
    object.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    object.GetComponent<RectTransform>()->sizeDelta = {0, 0};
    return canvas;
  }

  // A rectangle anchored at the parent's lower-left corner.
  RectTransform& MakeRect(SceneObject& parent, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0, 0}) {
    SceneObject& object = SceneObject::Create("Rect", &parent.transform);
    auto& rect = object.AddComponent<RectTransform>();
    // With both anchors in one point the size delta is the size itself, and the anchored position
    // is where the pivot lies, not the lower-left corner unless the pivot is 0, 0.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  // Returns the image so that a test can still change it, for instance its sprite or its alpha,
  // before it builds the batch.
  Image& AddImage(RectTransform& rect, int red) {
    auto& image = rect.Object().AddComponent<Image>();
    image.color = Tag(red);
    return image;
  }

  std::vector<int> QuadTags() const {
    std::vector<int> tags;
    // A quad has four vertices, so a step of 4 visits the first of each. Their colours are stored
    // as bytes, which turns red / 255 back into the whole number given to Tag.
    for (std::size_t i = 0; i < batch.Vertices().size(); i += 4) tags.push_back(batch.Vertices()[i].color.r);
    return tags;
  }

  // Before any turn, corner 0 is the lower left, 1 the lower right and 2 the upper right; they
  // keep these numbers when the rectangle is rotated.
  glm::vec2 Corner(std::size_t quad, int corner) const {
    return batch.Vertices()[quad * 4 + corner].position;
  }

  // A null atlas means that there are no fonts: labels are left out and images are still drawn.
  void Build(FontAtlas* atlas = nullptr) { batch.Build(Canvas::Live(), atlas); }

  UiBatch batch;
};

TEST_F(UiBatchTest, DrawsCanvasesBySortOrderAndTreesParentsFirst) {
  Canvas& front = MakeCanvas("Front", 5);
  Canvas& back = MakeCanvas("Back", 1);
  AddImage(MakeRect(front.Object(), {0, 0}, {10, 10}), 50);
  RectTransform& parent = MakeRect(back.Object(), {0, 0}, {100, 100});
  AddImage(parent, 10);
  RectTransform& child = MakeRect(parent.Object(), {0, 0}, {50, 50});
  AddImage(child, 11);
  AddImage(MakeRect(child.Object(), {0, 0}, {5, 5}), 12);
  AddImage(MakeRect(parent.Object(), {60, 0}, {5, 5}), 13);

  Build();
  // The tree goes depth first: the child 11 and its own child 12 come before the sibling 13, so
  // later siblings lie on top of whole branches. The canvas made first comes last, since its
  // sorting order is higher.
  EXPECT_THAT(QuadTags(), ElementsAre(10, 11, 12, 13, 50));

  // The order is read anew on each Build, so a changed value takes effect without making the
  // canvas again.
  front.sortingOrder = 0;
  Build();
  EXPECT_THAT(QuadTags(), ElementsAre(50, 10, 11, 12, 13));
}

// Image 1 is the control that must remain; each of the others has one reason not to be drawn, so a
// wrong tag in the result names the rule that broke.
TEST_F(UiBatchTest, LeavesOutWhatCannotBeSeen) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 1);
  RectTransform& hidden = MakeRect(canvas.Object(), {0, 0}, {10, 10});
  AddImage(hidden, 2);
  AddImage(MakeRect(hidden.Object(), {0, 0}, {10, 10}), 3);
  // Switching off the object also hides its child, image 3, which is itself still active.
  hidden.Object().SetActive(false);
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 4).SetEnabled(false);
  // Clears the alpha and leaves the red tag alone, so the image would show up as 5 if it were
  // drawn after all.
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 5).color.a = 0;
  AddImage(MakeRect(canvas.Object(), {0, 0}, {0, 10}), 6);
  Image& emptyFill = AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 7);
  emptyFill.fill = Image::Fill::HORIZONTAL;
  emptyFill.fillAmount = 0;
  RectTransform& squashed = MakeRect(canvas.Object(), {0, 0}, {10, 10});
  AddImage(squashed, 8);
  // A scale of 0 in one direction leaves no area, although the rectangle's own size is still 10 x
  // 10.
  squashed.GetTransform().localScale = {1, 0, 1};
  Canvas& off = MakeCanvas("Off", 1);
  AddImage(MakeRect(off.Object(), {0, 0}, {10, 10}), 9);
  off.SetEnabled(false);

  Build();
  EXPECT_THAT(QuadTags(), ElementsAre(1));
}

TEST_F(UiBatchTest, CanvasInsideACanvasDrawsOnceInItsOwnTurn) {
  Canvas& outer = MakeCanvas("Outer", 0);
  AddImage(MakeRect(outer.Object(), {0, 0}, {10, 10}), 1);
  SceneObject& innerObject = SceneObject::Create("Inner", &outer.Object().transform);
  innerObject.AddComponent<Canvas>().sortingOrder = 3;
  innerObject.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
  AddImage(MakeRect(innerObject, {0, 0}, {10, 10}), 2);
  AddImage(MakeRect(MakeCanvas("Middle", 1).Object(), {0, 0}, {10, 10}), 3);

  Build();
  // The inner canvas is a child of Outer, yet its order of 3 puts it after Middle with 1. Tag 2
  // appears once, so walking Outer's tree must stop at the nested canvas.
  EXPECT_THAT(QuadTags(), ElementsAre(1, 3, 2));
}

TEST_F(UiBatchTest, PlacesQuadsInScreenPixelsWithScaleAndTurnAroundThePivot) {
  // The scale factor of 0.5 halves everything on screen: the plain rectangle at (100, 200), 40 x
  // 20 in size, covers (50, 100) to (70, 110) in pixels.
  Canvas& canvas = MakeCanvas("Canvas", 0, 0.5f);
  RectTransform& plain = MakeRect(canvas.Object(), {100, 200}, {40, 20});
  AddImage(plain, 1);
  // Scaled by half around its centre: it and its child shrink towards (150, 150).
  RectTransform& scaled = MakeRect(canvas.Object(), {100, 100}, {100, 100}, {0.5f, 0.5f});
  scaled.GetTransform().localScale = {0.5f, 0.5f, 1};
  AddImage(scaled, 2);
  AddImage(MakeRect(scaled.Object(), {0, 0}, {20, 20}), 3);
  // A quarter turn counter-clockwise around its lower-left corner.
  RectTransform& turned = MakeRect(canvas.Object(), {400, 400}, {40, 20});
  turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
  AddImage(turned, 4);

  Build();
  ASSERT_THAT(QuadTags(), ElementsAre(1, 2, 3, 4));
  test::ExpectVecNear({50, 100, 0}, glm::vec3(Corner(0, 0), 0));
  test::ExpectVecNear({70, 110, 0}, glm::vec3(Corner(0, 2), 0));
  // Centre (100, 100) minus a quarter of the size, in pixels at half scale.
  test::ExpectVecNear({37.5f, 37.5f, 0}, glm::vec3(Corner(1, 0), 0));
  // In canvas units the scaled rectangle reaches 25 to each side of its pivot at (100, 100), so
  // its upper corner is at 125, which is 62.5 pixels.
  test::ExpectVecNear({62.5f, 62.5f, 0}, glm::vec3(Corner(1, 2), 0));
  // The child's lower-left sits at the parent's, its size halved too.
  test::ExpectVecNear({37.5f, 37.5f, 0}, glm::vec3(Corner(2, 0), 0));
  // Both scales apply to the child: 20 * 0.5 * 0.5 = 5 pixels, from 37.5 to 42.5.
  test::ExpectVecNear({42.5f, 42.5f, 0}, glm::vec3(Corner(2, 2), 0));
  test::ExpectVecNear({200, 200, 0}, glm::vec3(Corner(3, 0), 0));
  // The bottom edge now points up.
  test::ExpectVecNear({200, 220, 0}, glm::vec3(Corner(3, 1), 0));
  // The pivot at (400, 400) stays at pixel (200, 200). The width of 40 now runs 20 pixels upwards
  // and the height of 20 runs 10 pixels to the left.
  test::ExpectVecNear({190, 220, 0}, glm::vec3(Corner(3, 2), 0));

  // The shader shapes in unturned, unscaled canvas units.
  const UiVertex& v = batch.Vertices()[12 + 2];
  // Vertex 12 starts the fourth quad, the turned one, and 2 is its upper right corner. The local
  // position counts from the rectangle's centre, so for a size of 40 x 20 it equals the half size,
  // which is also what the shape's first two numbers hold.
  EXPECT_EQ(glm::vec2(20, 10), v.local);
  EXPECT_EQ(glm::vec2(20, 10), glm::vec2(v.shape));
}

TEST_F(UiBatchTest, ShapeAndFillReachTheShader) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  Image& round = AddImage(MakeRect(canvas.Object(), {0, 0}, {100, 40}), 1);
  round.cornerRadius = 500;
  Image& radial = AddImage(MakeRect(canvas.Object(), {0, 0}, {100, 40}), 2);
  radial.fill = Image::Fill::RADIAL;
  // Beyond the full amount on purpose: the vertex below must carry 1.
  radial.fillAmount = 1.5f;
  radial.fillOrigin = 2;
  radial.fillClockwise = false;

  Build();
  ASSERT_EQ(2u, batch.QuadCount());
  // Half the width, half the height, the corner radius and the kind of shape. Half of the short
  // side of 40 is 20, so that is all that remains of the radius of 500.
  EXPECT_EQ(glm::vec4(50, 20, 20, static_cast<float>(UiShape::RECT)), batch.Vertices()[0].shape)
      << "the radius stops at half the short side";
  // Vertex 4 is the first of the second quad. Its fill holds the kind, the amount, the origin and
  // a 0 for not clockwise.
  EXPECT_EQ(glm::vec4(static_cast<float>(Image::Fill::RADIAL), 1, 2, 0), batch.Vertices()[4].fill);
}

TEST_F(UiBatchTest, SpritesSplitTheBatchByTexture) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 1);
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 2);
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 3).sprite = "coin";
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 4).sprite = "coin";
  AddImage(MakeRect(canvas.Object(), {0, 0}, {10, 10}), 5);

  Build();
  const auto& commands = batch.Commands();
  // Neighbouring quads with the same texture share a command. The last plain image gets one of its
  // own instead of joining the first two, because that would draw it before the coins that it must
  // cover.
  ASSERT_EQ(3u, commands.size());
  EXPECT_EQ(nullptr, commands[0].sprite);
  EXPECT_EQ(2u, commands[0].quadCount);
  ASSERT_NE(nullptr, commands[1].sprite);
  EXPECT_EQ("coin", *commands[1].sprite);
  EXPECT_EQ(2u, commands[1].firstQuad);
  EXPECT_EQ(2u, commands[1].quadCount);
  EXPECT_EQ(4u, commands[2].firstQuad);
  // Vertex 8 is the first of quad 2, the first coin.
  EXPECT_EQ(static_cast<float>(UiShape::SPRITE), batch.Vertices()[8].shape.w);
}

TEST_F(UiBatchTest, TextBecomesGlyphQuadsInsideItsRectangle) {
  const FontFiles fonts = FontFiles::System();
  if (!std::filesystem::exists(fonts.regular)) GTEST_SKIP() << "fonts not installed";
  std::ostringstream log;
  FontAtlas atlas(fonts, log);
  Canvas& canvas = MakeCanvas("Canvas", 0, 0.5f);
  RectTransform& rect = MakeRect(canvas.Object(), {100, 100}, {400, 100});
  AddImage(rect, 9);
  Text& label = rect.Object().AddComponent<Text>();
  label.text = "Go <color=#00ff00>now</color>";
  label.fontSize = 40;
  label.color = Tag(200);

  Build(nullptr);
  EXPECT_EQ(1u, batch.QuadCount()) << "without fonts only the image is drawn";

  Build(&atlas);
  ASSERT_EQ(6u, batch.QuadCount()) << "the image, then five visible letters; the space draws nothing";
  ASSERT_EQ(1u, batch.Commands().size()) << "rectangles and glyphs share the glyph page";
  // The rectangle spans (100, 100) to (500, 200) in canvas units, so at half scale the letters
  // must lie between x 50 and 250 and between y 50 and 100. Quad 0 is the image and is passed
  // over.
  for (std::size_t q = 1; q < 6; ++q) {
    const glm::vec2 min = Corner(q, 0), max = Corner(q, 2);
    EXPECT_GT(min.x, 50.0f);
    EXPECT_LT(max.x, 250.0f);
    EXPECT_GT(min.y, 50.0f);
    EXPECT_LT(max.y, 100.0f);
    EXPECT_EQ(static_cast<float>(UiShape::GLYPH), batch.Vertices()[q * 4].shape.w);
  }
  // Quad q starts at vertex q * 4: G is quad 1 and n is quad 3, after the o.
  EXPECT_EQ(200, batch.Vertices()[4].color.r) << "G keeps the label's colour";
  EXPECT_EQ(255, batch.Vertices()[12].color.g) << "n is green";
  EXPECT_LT(Corner(1, 0).x, Corner(2, 0).x) << "letters run left to right";
}

TEST_F(UiBatchTest, ShadowsGoBehindEveryLetter) {
  const FontFiles fonts = FontFiles::System();
  if (!std::filesystem::exists(fonts.regular)) GTEST_SKIP() << "fonts not installed";
  std::ostringstream log;
  FontAtlas atlas(fonts, log);
  Canvas& canvas = MakeCanvas("Canvas", 0, 0.5f);
  Text& label = MakeRect(canvas.Object(), {100, 100}, {400, 100}).Object().AddComponent<Text>();
  label.text = "Go!";
  label.color = {1, 1, 1, 0.5f};
  label.shadowColor = {0, 0, 0, 0.8f};
  label.shadowOffset = {4, -6};

  Build(&atlas);
  ASSERT_EQ(6u, batch.QuadCount());
  // Quads 0 to 2 are the shadows and 3 to 5 the letters in the same order, so q + 3 is the letter
  // that casts shadow q. Drawing a shadow right before its own letter would let it darken the
  // letter to its left.
  for (std::size_t q = 0; q < 3; ++q) {
    const Color32 shadow = batch.Vertices()[q * 4].color;
    EXPECT_EQ(0, shadow.r);
    // 0.8 * 0.5 * 255 = 102.
    EXPECT_EQ(102, shadow.a) << "0.8 of the label's half alpha: the shadow fades with the label";
    const glm::vec2 moved = Corner(q, 0) - Corner(q + 3, 0);
    EXPECT_NEAR(2.0f, moved.x, 1e-3f) << "the offset is in canvas units, shown at half scale";
    EXPECT_NEAR(-3.0f, moved.y, 1e-3f);
    EXPECT_EQ(255, batch.Vertices()[(q + 3) * 4].color.r);
  }
}

}  // namespace
}  // namespace vel
