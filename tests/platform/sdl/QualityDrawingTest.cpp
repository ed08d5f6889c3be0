#include <GL/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../FrameFixture.h"
#include "../TemporaryFolder.h"
#include "art/Primitives.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/gl/DriverKind.h"

namespace vel {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

// What each quality level does to drawing, in a 540 x 960 offscreen window:
// a white box turned on its face before a dark sky, seen close enough that
// no haze reaches it, so without smoothing every pixel is sky or box.
class QualityDrawingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    device = SdlDevice::Open({WIDTH, HEIGHT, false, "quality test", 1.0 / 60.0}, error).release();
    if (!device) openError = error;
  }
  static void TearDownTestSuite() {
    delete device;
    device = nullptr;
  }

  void SetUp() override {
    if (!device) GTEST_SKIP() << "no offscreen window here: " << openError;
    test::ResetEngineState();
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>().clearColor = SKY;
    SceneObject& box = SceneObject::Create("Box");
    box.AddComponent<MeshRenderer>(MakeBox({2, 2, 2}, {1, 1, 1}));
    box.transform.SetPosition({0, 0, 5});
    box.transform.SetEulerAngles({0, 0, 30});
  }
  void TearDown() override {
    test::ResetEngineState();
    QualitySettings::Reset();
  }

  static void SetLevel(int level, float scale) {
    QualitySettings::SetQualityLevel(level);
    QualitySettings::SetResolutionScale(scale);
  }

  // Pixels of the frame that are neither sky nor box: the blend of a filtered
  // or smoothed edge.
  int CountEdgeBlends() {
    const std::string path = folder.File("frame.png");
    device->CaptureNextFrame(path);
    device->Render();
    EXPECT_TRUE(device->LastCaptureSucceeded());
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
        stbi_load(path.c_str(), &width, &height, &channels, 3), stbi_image_free);
    EXPECT_TRUE(pixels) << "no readable frame at " << path;
    if (!pixels) return -1;
    const unsigned char* p = pixels.get();
    const unsigned char sky[3] = {p[0], p[1], p[2]};  // a corner
    const unsigned char* centre = p + (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
    const unsigned char box[3] = {centre[0], centre[1], centre[2]};
    auto near = [](const unsigned char* a, const unsigned char* b) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(a[c] - b[c]) > 8) return false;
      }
      return true;
    };
    int blends = 0;
    for (int i = 0; i < width * height; ++i) {
      const unsigned char* pixel = p + static_cast<std::size_t>(i) * 3;
      if (!near(pixel, sky) && !near(pixel, box)) ++blends;
    }
    return blends;
  }

  static constexpr Color SKY{0.1f, 0.15f, 0.3f, 1.0f};
  static inline SdlDevice* device = nullptr;
  static inline std::string openError;
  test::TemporaryFolder folder;
};

TEST_F(QualityDrawingTest, OnlyTheLowestLevelDrawsTheWorldAtItsShareOfTheWindow) {
  struct Case {
    int level;
    float scale;
    int worldWidth, worldHeight;
  };
  for (const Case& c : {Case{0, 0.75f, 405, 720}, Case{1, 1.0f, WIDTH, HEIGHT}, Case{2, 1.0f, WIDTH, HEIGHT},
                        Case{0, 0.75f, 405, 720}}) {
    SetLevel(c.level, c.scale);
    device->Render();
    EXPECT_EQ(c.worldWidth, device->WorldSize().width) << "level " << c.level;
    EXPECT_EQ(c.worldHeight, device->WorldSize().height) << "level " << c.level;
  }
}

TEST_F(QualityDrawingTest, TheLowestLevelStretchesTheWorldOverTheWholeWindowWithSoftEdges) {
  SetLevel(1, 1.0f);
  const int plainBlends = CountEdgeBlends();
  SetLevel(0, 0.75f);
  const int stretchedBlends = CountEdgeBlends();
  // The box's outline is some 1600 pixels long; filtered up from three
  // quarters, most of it turns into blends of sky and box.
  EXPECT_LT(plainBlends, 10) << "a plain frame has hard edges";
  EXPECT_GT(stretchedBlends, 500) << "the stretched world's edges are filtered";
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

}  // namespace
}  // namespace vel
