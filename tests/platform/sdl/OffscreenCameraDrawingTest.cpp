/*
 * Checks that a camera rendering offscreen and the window's own camera keep their pictures apart,
 * by drawing one small scene in an offscreen SDL window and reading pixels back. SetUp opens the
 * device, builds both cameras and their canvases, and subscribes to the offscreen camera's
 * picture. Each test then renders one frame: one test probes the picture handed to that
 * subscription, the other a PNG captured from the window. Both probe the middles of quarters of
 * the game's area, where either a panel or a clear colour is due.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../FrameFixture.h"
#include "../TemporaryFolder.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/ui/Canvas.h"

namespace vel {
namespace {

struct Rgb {
  int r, g, b;
  // The 4 steps of slack allow for rounding. The test colours differ by over 100 in some channel,
  // so no panel can pass for a sky.
  bool Near(const Rgb& other) const {
    return std::abs(r - other.r) <= 4 && std::abs(g - other.g) <= 4 && std::abs(b - other.b) <= 4;
  }
};

// The cast truncates, so 0.5 is added to round to the nearest step: WINDOW_SKY becomes 51, 102,
// 204.
Rgb Of(Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
          static_cast<int>(c.b * 255 + 0.5f)};
}

// Rows from the top, as pictures and PNG files keep them.
Rgb At(const unsigned char* rgb, int width, int x, int y) {
  // Rows are packed at three bytes a pixel, so `width` must be that of the whole stored picture,
  // even when only the game's area inside it is probed.
  const unsigned char* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
  return {p[0], p[1], p[2]};
}

constexpr Color WINDOW_SKY{0.2f, 0.4f, 0.8f, 1};
constexpr Color OFFSCREEN_SKY{0.8f, 0.2f, 0.2f, 1};
constexpr Color WINDOW_PANEL{1.0f, 0.8f, 0.0f, 1};
constexpr Color BOUND_PANEL{0.0f, 0.8f, 0.2f, 1};
constexpr Color HIDDEN_PANEL{0.8f, 0.0f, 0.8f, 1};
constexpr int HIDDEN_LAYER = 7;

struct WindowCase {
  const char* name;
  int width, height;
};

// A window camera and an offscreen one, each with a canvas of its own (a
// panel in one quarter of the screen), and a canvas bound to the offscreen
// camera on a layer it does not draw.
class OffscreenCameraDrawingTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    // SDL reads this when its video starts, so it must be set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Result<std::unique_ptr<SdlDevice>> opened =
        SdlDevice::Open({GetParam().width, GetParam().height, false, "offscreen camera test", 1.0 / 60.0});
    // A skip leaves out the test body but not TearDown, which then runs with a null device.
    if (!opened.Ok()) GTEST_SKIP() << "no offscreen window here: " << opened.Reason();
    device = std::move(opened).Value();
    test::ResetEngineState();
    area = PortraitArea(GetParam().width, GetParam().height);
    Screen::width = area.width;
    Screen::height = area.height;
    SceneObject::Create("Window").AddComponent<Camera>().clearColor = WINDOW_SKY;
    Camera& offscreen = SceneObject::Create("Offscreen").AddComponent<Camera>();
    offscreen.clearColor = OFFSCREEN_SKY;
    offscreen.rendersOffscreen = true;
    // Clears bit 7 alone, so the camera draws every layer but the hidden canvas's.
    offscreen.layerMask = ~(1u << HIDDEN_LAYER);
    // The picture is kept for the test to read after Render; the optional stays empty if the
    // camera never reports one.
    offscreen.OnRendered.Add(this, [this](const ScreenPicture& shot) { picture = shot; });
    AddPanel("WindowCanvas", nullptr, {0, 0.5f}, WINDOW_PANEL, 0);
    AddPanel("BoundCanvas", &offscreen, {0.5f, 0}, BOUND_PANEL, 0);
    AddPanel("HiddenCanvas", &offscreen, {0.5f, 0.5f}, HIDDEN_PANEL, HIDDEN_LAYER);
  }
  void TearDown() override {
    test::ResetEngineState();
    device.reset();
  }

  // A panel over the quarter of the screen whose lower-left corner is at `corner`.
  static void AddPanel(const char* name, const Camera* camera, glm::vec2 corner, Color color, int layer) {
    SceneObject& object = SceneObject::Create(name);
    object.layer = layer;
    object.AddComponent<Canvas>().camera = camera;
    SceneObject& panel = SceneObject::Create("Panel", &object.transform);
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchors count y upwards while Quarter counts rows downwards: corner {0, 0.5} is Quarter(0,
    // 0), and {0.5, 0} is Quarter(1, 1). With a zero sizeDelta the panel is exactly its anchored
    // quarter.
    rect.SetAnchors(corner, corner + glm::vec2(0.5f));
    rect.sizeDelta = {0, 0};
    panel.AddComponent<Image>().color = color;
  }

  // Middles of the quarters, from the top-left: top-left, top-right, bottom-right.
  glm::ivec2 Quarter(int column, int row) const {
    return {area.width / 4 + column * area.width / 2, area.height / 4 + row * area.height / 2};
  }

  std::unique_ptr<SdlDevice> device;
  WindowRect area;
  std::optional<ScreenPicture> picture;
  test::TemporaryFolder folder;
};

TEST_P(OffscreenCameraDrawingTest, TheOffscreenPictureIsTheAreasSizeWithOnlyItsOwnCanvas) {
  device->Render();
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(area.width, picture->width);
  ASSERT_EQ(area.height, picture->height);
  const unsigned char* rgb = picture->rgb.data();
  const struct {
    const char* what;
    glm::ivec2 at;
    Color expected;
  } probes[] = {{"the window's panel is left out", Quarter(0, 0), OFFSCREEN_SKY},
                {"a layer the camera does not draw is left out", Quarter(1, 0), OFFSCREEN_SKY},
                {"its own panel", Quarter(1, 1), BOUND_PANEL},
                {"its clear colour", Quarter(0, 1), OFFSCREEN_SKY}};
  for (const auto& probe : probes) {
    const Rgb seen = At(rgb, picture->width, probe.at.x, probe.at.y);
    EXPECT_TRUE(seen.Near(Of(probe.expected)))
        << probe.what << ": " << seen.r << ", " << seen.g << ", " << seen.b;
  }
}

TEST_P(OffscreenCameraDrawingTest, TheWindowShowsNothingOfTheOffscreenCamera) {
  const std::string path = folder.File("window.png");
  device->CaptureNextFrame(path);
  device->Render();
  ASSERT_TRUE(device->LastCaptureSucceeded());
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> window(
      stbi_load(path.c_str(), &width, &height, &channels, 3), stbi_image_free);
  ASSERT_TRUE(window);
  // The area's corner, from the window's top-left.
  const int left = area.x, top = height - area.y - area.height;
  // In the 960 x 540 window the area starts at x 328 and is 304 wide, so this probe is at 328 + 76
  // = 404, 135.
  const Rgb panel = At(window.get(), width, left + Quarter(0, 0).x, top + Quarter(0, 0).y);
  const Rgb bound = At(window.get(), width, left + Quarter(1, 1).x, top + Quarter(1, 1).y);
  EXPECT_TRUE(panel.Near(Of(WINDOW_PANEL))) << panel.r << ", " << panel.g << ", " << panel.b;
  // The bound panel covers this quarter in the offscreen picture, so the window's sky here shows
  // that neither that panel nor the offscreen clear colour got through.
  EXPECT_TRUE(bound.Near(Of(WINDOW_SKY))) << bound.r << ", " << bound.g << ", " << bound.b;
}

INSTANTIATE_TEST_SUITE_P(Windows, OffscreenCameraDrawingTest,
                         ::testing::Values(WindowCase{"Portrait", 360, 640}, WindowCase{"Wide", 960, 540}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel
