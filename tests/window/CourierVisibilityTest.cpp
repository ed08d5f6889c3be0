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
#include "gameplay/street/StreetObject.h"
#include "platform/Random.h"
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
// How far from the courier's feet on screen its pixels are looked for: sideways, above and below.
constexpr int SEARCH_SIDE = 40, SEARCH_UP = 90, SEARCH_DOWN = 30;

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

// Where the courier is drawn: the one patch of pixels that changes when it is hidden.
struct Silhouette {
  std::vector<bool> mask;
  Box box;
  int width = 0;
  int pixels = 0;
  bool At(int x, int y) const { return mask[static_cast<std::size_t>(y) * width + x]; }
};

// Pixels that also change between two pictures with the courier are the
// street's own movement (the world stands still, but not everything in it)
// and are left out, and so are specks apart from the courier's one patch.
Silhouette Difference(const Picture& with, const Picture& withAgain, const Picture& without, int footX,
                      int footY) {
  const int width = with.width, height = with.height;
  std::vector<bool> changed(static_cast<std::size_t>(width) * height, false);
  auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
  const int left = std::max(0, footX - SEARCH_SIDE), right = std::min(width - 1, footX + SEARCH_SIDE);
  const int top = std::max(0, footY - SEARCH_UP), bottom = std::min(height - 1, footY + SEARCH_DOWN);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      changed[index(x, y)] =
          !with.At(x, y).Near(without.At(x, y), CHANGED) && with.At(x, y).Near(withAgain.At(x, y), CHANGED);
    }
  }
  Silhouette best;
  best.width = width;
  std::vector<bool> seen(changed.size(), false);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!changed[index(x, y)] || seen[index(x, y)]) continue;
      Silhouette patch;
      patch.width = width;
      patch.mask.assign(changed.size(), false);
      std::vector<std::pair<int, int>> pending{{x, y}};
      seen[index(x, y)] = true;
      int count = 0;
      while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        ++count;
        patch.mask[index(px, py)] = true;
        patch.box.left = std::min(patch.box.left, px);
        patch.box.right = std::max(patch.box.right, px);
        patch.box.top = std::min(patch.box.top, py);
        patch.box.bottom = std::max(patch.box.bottom, py);
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
          const int nx = px + dx, ny = py + dy;
          if (nx < left || nx > right || ny < top || ny > bottom || seen[index(nx, ny)] ||
              !changed[index(nx, ny)])
            continue;
          seen[index(nx, ny)] = true;
          pending.emplace_back(nx, ny);
        }
      }
      if (count > best.pixels) {
        best = std::move(patch);
        best.pixels = count;
      }
    }
  }
  if (best.mask.empty()) best.mask.assign(changed.size(), false);
  return best;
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

struct Measure {
  Box body;   // the courier's model with its outline
  Box whole;  // with its ring too
  double contrast = 0;
};

// The real renderer in an offscreen window of the default size: a run has
// just started at the level asked for. The courier is photographed with and
// without its model and ring, which tells its pixels from the street's.
class CourierVisibilityTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Result<std::unique_ptr<SdlDevice>> opened =
        SdlDevice::Open({WIDTH, HEIGHT, false, "courier test", 1.0 / 60.0});
    if (!opened.Ok()) GTEST_SKIP() << "no offscreen window here: " << opened.Reason();
    device = std::move(opened).Value();
    test::ResetEngineState();
    GameManager::startLevel = GetParam();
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
    // Held still: the traffic must not move between the pictures.
    Time::timeScale = 0;
  }
  void TearDown() override {
    GameManager::startLevel = 1;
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

  static PlayerObject& Courier() { return *GameManager::Instance().playerObject; }

  Measure MeasureCourier() {
    PlayerObject& courier = Courier();
    const glm::vec3 feet =
        Camera::Main()->WorldToScreenPoint(courier.playerObjectTransform->Position(), WIDTH, HEIGHT);
    const Picture with = Capture("with.png");
    // The body alone first, then its ring too.
    courier.playerModelGroup->Object().SetActive(false);
    const Picture ringOnly = Capture("ring.png");
    std::vector<SceneObject*> hidden;
    for (Transform* child : courier.playerGroup->Children()) {
      if (!child->Object().ActiveSelf()) continue;
      child->Object().SetActive(false);
      hidden.push_back(&child->Object());
    }
    const Picture without = Capture("without.png");
    for (SceneObject* object : hidden) object->SetActive(true);
    courier.playerModelGroup->Object().SetActive(true);
    const Picture withAgain = Capture("again.png");
    EXPECT_TRUE(with && ringOnly && without && withAgain);
    if (!with || !ringOnly || !without || !withAgain) return {};
    const int footX = static_cast<int>(feet.x), footY = HEIGHT - 1 - static_cast<int>(feet.y);
    const Silhouette body = Difference(with, withAgain, ringOnly, footX, footY);
    const Silhouette whole = Difference(with, withAgain, without, footX, footY);
    EXPECT_GE(body.box.right, 0) << "no courier drawn near " << footX << "," << footY;
    return {body.box, whole.box, EdgeContrast(with, without, whole)};
  }

  static bool HasRow(const std::vector<INGAME_OBJECT>& kinds) {
    for (Transform* child : GameManager::Instance().streetGroup->Children()) {
      const auto* row = child->Object().GetComponent<StreetObject>();
      if (row && row->initialized && std::find(kinds.begin(), kinds.end(), row->ingameObject) != kinds.end())
        return true;
    }
    return false;
  }

  // Streets are drawn at random: builds the level's street again from other
  // seeds until it has a row of each of these groups of kinds.
  static bool BuildStreetWith(const std::vector<std::vector<INGAME_OBJECT>>& groups) {
    GameManager& session = GameManager::Instance();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      if (std::all_of(groups.begin(), groups.end(), HasRow)) return true;
      Random::Seed(seed);
      session.ResetGameArea();
      session.InitGame();
    }
    return std::all_of(groups.begin(), groups.end(), HasRow);
  }

  // Puts the courier in the middle of the first row of one of these kinds and lets the camera catch up.
  bool StandOn(const std::vector<INGAME_OBJECT>& kinds) {
    for (Transform* child : GameManager::Instance().streetGroup->Children()) {
      const auto* row = child->Object().GetComponent<StreetObject>();
      if (!row || !row->initialized ||
          std::find(kinds.begin(), kinds.end(), row->ingameObject) == kinds.end())
        continue;
      const float depth = row->ingameObject == INGAME_OBJECT::PAVEMENT_MIDDLE ? 5.0f : 2.5f;
      Courier().playerObjectTransform->SetPosition({0, 0, child->Position().z - depth / 2});
      for (int frame = 0; frame < 180; ++frame) game->Frame();
      return true;
    }
    return false;
  }

  std::unique_ptr<SdlDevice> device;
  std::unique_ptr<BotFinger> finger;
  std::unique_ptr<Game> game;
  std::ostringstream out, err;
  test::TemporaryFolder folder;
};

void Tell(const char* where, const Measure& m) {
  std::cout << where << ": courier " << m.body.Width() << " x " << m.body.Height() << " px, with its ring "
            << m.whole.Width() << " x " << m.whole.Height() << " px; edge contrast " << m.contrast << ":1\n";
}

using CourierAtTheStartTest = CourierVisibilityTest;

// Waiting on the upper pavement for the first tap: at least 4 % of the
// window's height, and its silhouette at least 3:1 against the pavement.
TEST_P(CourierAtTheStartTest, TheCourierIsLargeAndStandsOffThePavement) {
  const Measure m = MeasureCourier();
  Tell("start", m);
  EXPECT_GE(static_cast<double>(m.body.Height()) / HEIGHT, 0.04)
      << m.body.Width() << " x " << m.body.Height();
  EXPECT_GE(m.contrast, 3.0);
}

INSTANTIATE_TEST_SUITE_P(LevelOne, CourierAtTheStartTest, ::testing::Values(1));

using CourierOnEveryRowTest = CourierVisibilityTest;

// A street with every kind of row: the courier reads the same on each.
TEST_P(CourierOnEveryRowTest, TheCourierStandsOffEveryKindOfRow) {
  // The courier's trigger is off: standing in a lane must not end the run.
  Courier().playerGroupCollider->SetEnabled(false);
  struct Row {
    const char* name;
    std::vector<INGAME_OBJECT> kinds;
  };
  using K = INGAME_OBJECT;
  const std::vector<Row> rows{Row{"lane", {K::ROAD_SINGLE, K::ROAD_START, K::ROAD_MIDDLE, K::ROAD_END}},
                              Row{"river", {K::RIVER}}, Row{"park", {K::PARK}},
                              Row{"middle pavement", {K::PAVEMENT_MIDDLE}},
                              Row{"lower pavement", {K::PAVEMENT_END_DOWN}}};
  std::vector<std::vector<INGAME_OBJECT>> groups;
  for (const Row& row : rows) groups.push_back(row.kinds);
  ASSERT_TRUE(BuildStreetWith(groups)) << "no street of twenty had every kind of row";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(StandOn(row.kinds)) << "this street has no " << row.name;
    const Measure m = MeasureCourier();
    Tell(row.name, m);
    EXPECT_GE(static_cast<double>(m.body.Height()) / HEIGHT, 0.04)
        << m.body.Width() << " x " << m.body.Height();
    EXPECT_GE(m.contrast, 3.0);
  }
}

// Level 9: eleven rows, among them rivers and parks.
INSTANTIATE_TEST_SUITE_P(LevelNine, CourierOnEveryRowTest, ::testing::Values(9));

}  // namespace
}  // namespace vel
