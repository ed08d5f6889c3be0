#include <GL/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "../FrameFixture.h"
#include "../TemporaryFolder.h"
#include "art/Primitives.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/sdl/gl/DriverKind.h"

namespace vel {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

struct Rgb {
  int r, g, b;
  bool Near(const Rgb& other) const {
    return std::abs(r - other.r) <= 8 && std::abs(g - other.g) <= 8 && std::abs(b - other.b) <= 8;
  }
};

struct Frame {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
  // From the top-left, as the picture is stored.
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

// What each quality level does to drawing, in an offscreen window (540 x 960
// unless a test says otherwise): a white box turned on its face before a dark
// sky, seen close enough that no haze reaches it, so without smoothing every
// pixel is sky or box.
class QualityDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Result<std::unique_ptr<SdlDevice>> opened =
        SdlDevice::Open({windowWidth, windowHeight, false, "quality test", 1.0 / 60.0});
    if (!opened.Ok()) GTEST_SKIP() << "no offscreen window here: " << opened.Reason();
    device = std::move(opened).Value();
    test::ResetEngineState();
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = driver && IsSoftwareRenderer(driver);
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>().clearColor = SKY;
    SceneObject& box = SceneObject::Create("Box");
    boxRenderer = &box.AddComponent<MeshRenderer>(MakeBox({2, 2, 2}, {1, 1, 1}));
    box.transform.SetPosition({0, 0, 5});
    box.transform.SetEulerAngles({0, 0, 30});
  }
  void TearDown() override {
    test::ResetEngineState();
    QualitySettings::Reset();
    device.reset();
  }

  static void SetLevel(int level, float scale) {
    QualitySettings::SetQualityLevel(level);
    QualitySettings::SetResolutionScale(scale);
  }

  Frame Capture() {
    const std::string path = folder.File("frame.png");
    device->CaptureNextFrame(path);
    device->Render();
    EXPECT_TRUE(device->LastCaptureSucceeded());
    Frame frame;
    int channels = 0;
    frame.pixels.reset(stbi_load(path.c_str(), &frame.width, &frame.height, &channels, 3));
    EXPECT_TRUE(frame.pixels) << "no readable frame at " << path;
    return frame;
  }

  // Pixels of the frame that are neither sky (a corner) nor box (the middle):
  // the blend of a filtered or smoothed edge.
  int CountEdgeBlends() {
    const Frame frame = Capture();
    if (!frame.pixels) return -1;
    const Rgb sky = frame.At(0, 0), box = frame.At(frame.width / 2, frame.height / 2);
    int blends = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const Rgb pixel = frame.At(x, y);
        if (!pixel.Near(sky) && !pixel.Near(box)) ++blends;
      }
    }
    return blends;
  }

  // A software driver draws a lowered world at half the resolution, where
  // the stretch pays for itself, rather than at the level's three quarters.
  int Lowered(int size) const { return software ? size / 2 : size * 3 / 4; }

  static constexpr Color SKY{0.1f, 0.15f, 0.3f, 1.0f};
  bool software = false;
  int windowWidth = WIDTH, windowHeight = HEIGHT;
  std::unique_ptr<SdlDevice> device;
  MeshRenderer* boxRenderer = nullptr;
  test::TemporaryFolder folder;
};

// A colour in place of the box's own white draws all of it in that colour,
// still lit; cleared, the box is white again.
TEST_F(QualityDrawingTest, AColourOverrideDrawsTheMeshInItsOneColourUntilCleared) {
  struct Case {
    const char* what;
    std::optional<Color> override;
    bool reddish;
  };
  SetLevel(1, 1.0f);
  for (const Case& c :
       {Case{"own colour", std::nullopt, false}, Case{"red", Color{0.9f, 0.1f, 0.1f, 1}, true},
        Case{"cleared", std::nullopt, false}}) {
    boxRenderer->colorOverride = c.override;
    const Frame frame = Capture();
    ASSERT_TRUE(frame.pixels) << c.what;
    const Rgb middle = frame.At(frame.width / 2, frame.height / 2);
    EXPECT_EQ(c.reddish, middle.r > 2 * middle.g && middle.r > 2 * middle.b)
        << c.what << ": " << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_GT(middle.r, 100) << c.what << ": lit, not black";
  }
}

// Lit at the corners or at each pixel, the box's faces come out alike; only
// the levels with haze fade it when it stands far off.
TEST_F(QualityDrawingTest, EveryLevelLightsAlikeAndOnlyHazedOnesFadeTheDistance) {
  auto middle = [this] {
    const Frame frame = Capture();
    return frame.pixels ? frame.At(frame.width / 2, frame.height / 2) : Rgb{-100, -100, -100};
  };
  SetLevel(QualitySettings::TopLevel(), 1.0f);
  const Rgb top = middle();
  for (int level = 0; level < QualitySettings::TopLevel(); ++level) {
    SetLevel(level, 1.0f);
    const Rgb lit = middle();
    EXPECT_TRUE(lit.Near(top)) << "level " << level << ": " << lit.r << " " << lit.g << " " << lit.b;
  }
  boxRenderer->GetTransform().SetPosition({0, 0, 150});
  boxRenderer->GetTransform().localScale = {30, 30, 30};
  for (int level = 0; level <= QualitySettings::TopLevel(); ++level) {
    SetLevel(level, 1.0f);
    const Rgb far = middle();
    SCOPED_TRACE(level);
    // The box is white and the sky dark blue: haze pulls red down towards the sky's.
    EXPECT_EQ(QualitySettings::Drawing().haze, far.r < top.r - 40) << far.r << " against " << top.r;
  }
}

// A landscape window shows the portrait game in its middle, dark at the sides.
class WideWindowQualityTest : public QualityDrawingTest {
 protected:
  WideWindowQualityTest() {
    windowWidth = 960;
    windowHeight = 540;
  }
};

TEST_F(QualityDrawingTest, OnlyTheLowestLevelDrawsTheWorldAtItsShareOfTheWindow) {
  struct Case {
    int level;
    float scale;
    int worldWidth, worldHeight;
  };
  const Case lowest{0, 0.75f, Lowered(WIDTH), Lowered(HEIGHT)};
  for (const Case& c : {lowest, Case{1, 1.0f, WIDTH, HEIGHT}, Case{2, 1.0f, WIDTH, HEIGHT}, lowest}) {
    SetLevel(c.level, c.scale);
    device->Render();
    EXPECT_EQ(c.worldWidth, device->WorldSize().width) << "level " << c.level;
    EXPECT_EQ(c.worldHeight, device->WorldSize().height) << "level " << c.level;
  }
}

// A hardware driver stretches the smaller world smoothly; a software one
// repeats each pixel two by two, which keeps the edges hard but stepped.
TEST_F(QualityDrawingTest, TheLowestLevelStretchesTheWorldOverTheWholeWindow) {
  SetLevel(1, 1.0f);
  const int plainBlends = CountEdgeBlends();
  SetLevel(0, 0.75f);
  const int stretchedBlends = CountEdgeBlends();
  EXPECT_LT(plainBlends, 10) << "a plain frame has hard edges";
  if (software) {
    EXPECT_LT(stretchedBlends, 10) << "repeated pixels blend nothing";
    const Frame frame = Capture();
    ASSERT_TRUE(frame.pixels);
    // Every pixel of the window repeats its neighbour in its two-by-two block.
    int unlike = 0;
    for (int y = 0; y + 1 < frame.height; y += 2) {
      for (int x = 0; x + 1 < frame.width; x += 2) {
        const Rgb corner = frame.At(x, y);
        if (!frame.At(x + 1, y).Near(corner) || !frame.At(x, y + 1).Near(corner) ||
            !frame.At(x + 1, y + 1).Near(corner))
          ++unlike;
      }
    }
    EXPECT_EQ(0, unlike);
  } else {
    // The box's outline is some 1600 pixels long; filtered up from three
    // quarters, most of it turns into blends of sky and box.
    EXPECT_GT(stretchedBlends, 500) << "the stretched world's edges are filtered";
  }
}

TEST_F(QualityDrawingTest, TheTopLevelDrawsMultisampledOnAHardwareDriver) {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer || IsSoftwareRenderer(renderer)) {
    GTEST_SKIP() << "a software driver opens without multisampling: " << (renderer ? renderer : "unknown");
  }
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  EXPECT_GT(sampleBuffers, 0) << "the window asks for samples on a hardware driver";
  SetLevel(QualitySettings::TopLevel(), 1.0f);
  device->Render();
  EXPECT_TRUE(glIsEnabled(GL_MULTISAMPLE));
  SetLevel(1, 1.0f);
  device->Render();
  EXPECT_FALSE(glIsEnabled(GL_MULTISAMPLE)) << "only the top level pays for it";
}

TEST_F(WideWindowQualityTest, TheLowestLevelFillsTheGamesAreaAndLeavesTheSides) {
  SetLevel(0, 0.75f);
  const WindowRect area = PortraitArea(windowWidth, windowHeight);
  const Frame frame = Capture();
  ASSERT_TRUE(frame.pixels);
  EXPECT_EQ(Lowered(area.width), device->WorldSize().width) << "a share of the area, not of the window";
  EXPECT_EQ(Lowered(area.height), device->WorldSize().height);
  const Rgb side = frame.At(area.x / 2, windowHeight / 2);
  const Rgb sky{26, 38, 77};
  EXPECT_FALSE(side.Near(sky)) << "the sides keep their own fill";
  // The area's corners and its middle column are the world's sky or box.
  for (const auto& [x, y] :
       {std::pair{area.x + 1, 1}, std::pair{area.x + area.width - 2, 1},
        std::pair{area.x + 1, windowHeight - 2}, std::pair{area.x + area.width - 2, windowHeight - 2}}) {
    EXPECT_TRUE(frame.At(x, y).Near(sky)) << "sky at " << x << ", " << y;
  }
  EXPECT_FALSE(frame.At(windowWidth / 2, windowHeight / 2).Near(sky)) << "the box in the middle";
}

}  // namespace
}  // namespace vel
