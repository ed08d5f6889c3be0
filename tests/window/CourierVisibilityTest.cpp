#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/FrameFixture.h"
#include "../platform/TemporaryFolder.h"
#include "../support/Picture.h"
#include "app/Game.h"
#include "app/bot/BotFinger.h"
#include "app/scenario/ScenarioRunner.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlDevice.h"

namespace vel {
namespace {

// The window a player gets on a 1366 x 768 screen.
constexpr int WIDTH = 387, HEIGHT = 688;
// Differences smaller than this between the two pictures are the driver's noise.
constexpr int CHANGED = 12;
// How far from the courier's feet on screen its pixels are looked for.
constexpr int SEARCH = 60;

using test::Picture;
using test::Rgb;

double Luminance(Rgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
};

// Where the courier is drawn: the pixels that change when it is hidden.
struct Silhouette {
  std::vector<bool> mask;
  Box box;
  int width = 0;
  bool At(int x, int y) const { return mask[static_cast<std::size_t>(y) * width + x]; }
};

Silhouette Difference(const Picture& with, const Picture& without, int footX, int footY) {
  Silhouette s;
  s.width = with.width;
  s.mask.assign(static_cast<std::size_t>(with.width) * with.height, false);
  for (int y = std::max(0, footY - 2 * SEARCH); y < std::min(with.height, footY + SEARCH); ++y) {
    for (int x = std::max(0, footX - SEARCH); x < std::min(with.width, footX + SEARCH); ++x) {
      if (with.At(x, y).Near(without.At(x, y), CHANGED)) continue;
      s.mask[static_cast<std::size_t>(y) * with.width + x] = true;
      s.box.left = std::min(s.box.left, x);
      s.box.right = std::max(s.box.right, x);
      s.box.top = std::min(s.box.top, y);
      s.box.bottom = std::max(s.box.bottom, y);
    }
  }
  return s;
}

// How the silhouette stands off what lies around it: for every background
// pixel touching it, the best contrast to a courier pixel at most two pixels
// inside; a two-tone rim passes on light and dark ground alike. The median.
double EdgeContrast(const Picture& with, const Picture& without, const Silhouette& s) {
  std::vector<double> ratios;
  for (int y = s.box.top - 1; y <= s.box.bottom + 1; ++y) {
    for (int x = s.box.left - 1; x <= s.box.right + 1; ++x) {
      if (x < 2 || y < 2 || x >= with.width - 2 || y >= with.height - 2 || s.At(x, y)) continue;
      double best = 0;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (s.At(x + dx, y + dy))
            best = std::max(best, Contrast(without.At(x, y), with.At(x + dx, y + dy)));
        }
      }
      if (best > 0) ratios.push_back(best);
    }
  }
  if (ratios.empty()) return 0;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}

// The real renderer in an offscreen window of the default size: a run has
// just started, the courier waits on the upper pavement. It is photographed
// with and without its model, which tells its pixels from the street's.
class CourierVisibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string error;
    device = SdlDevice::Open({WIDTH, HEIGHT, false, "courier test", 1.0 / 60.0}, error);
    if (!device) GTEST_SKIP() << "no offscreen window here: " << error;
    test::ResetEngineState();
    finger = std::make_unique<BotFinger>(*device);
    GameSettings settings;
    settings.mute = true;
    settings.dataDir = folder.File("data");
    game = std::make_unique<Game>(settings, *finger);
    ScenarioDevice scenario;
    scenario.push = [this](const InputEvent& event) { finger->Push(event); };
    ScenarioRunner runner(*game, scenario, out, err);
    std::istringstream script("wait-state MAIN_MENU 20\nseconds 1.2\nrun\nseconds 1\n");
    ASSERT_EQ(0, runner.Run(script)) << out.str() << err.str();
  }
  void TearDown() override {
    game.reset();
    finger.reset();
    device.reset();
    test::ResetEngineState();
  }

  Picture Capture(const std::string& name) {
    const std::string path = folder.File(name);
    device->CaptureNextFrame(path);
    game->Frame();
    EXPECT_TRUE(device->LastCaptureSucceeded()) << path;
    return Picture::Load(path);
  }

  std::unique_ptr<SdlDevice> device;
  std::unique_ptr<BotFinger> finger;
  std::unique_ptr<Game> game;
  std::ostringstream out, err;
  test::TemporaryFolder folder;
};

TEST_F(CourierVisibilityTest, TheCourierIsLargeAndStandsOffTheStreetAtTheStartOfARun) {
  PlayerObject& courier = *GameManager::Instance().playerObject;
  // Held still: the traffic must not move between the two pictures.
  Time::timeScale = 0;
  const glm::vec3 feet =
      Camera::Main()->WorldToScreenPoint(courier.playerObjectTransform->Position(), WIDTH, HEIGHT);
  const Picture with = Capture("with.png");
  // The body alone first, then its ring too.
  courier.playerModelGroup->Object().SetActive(false);
  const Picture ringOnly = Capture("ring.png");
  for (Transform* child : courier.playerGroup->Children()) child->Object().SetActive(false);
  const Picture without = Capture("without.png");
  ASSERT_TRUE(with && ringOnly && without);

  const int footX = static_cast<int>(feet.x), footY = HEIGHT - 1 - static_cast<int>(feet.y);
  const Silhouette body = Difference(with, ringOnly, footX, footY);
  const Silhouette whole = Difference(with, without, footX, footY);
  ASSERT_GE(body.box.right, 0) << "no courier drawn near " << footX << "," << footY;
  const double contrast = EdgeContrast(with, without, whole);
  std::cout << "courier " << body.box.Width() << " x " << body.box.Height() << " px, with its ring "
            << whole.box.Width() << " x " << whole.box.Height() << " px; edge contrast " << contrast
            << ":1\n";
  EXPECT_GE(static_cast<double>(body.box.Height()) / HEIGHT, 0.04)
      << body.box.Width() << " x " << body.box.Height() << " px";
  EXPECT_GE(contrast, 3.0);
}

}  // namespace
}  // namespace vel
