/*
 * Changes the screen size of a running game by pushing RESIZE events and checks that the canvas
 * follows. The coins' target has to keep its distance from the top-right corner, the coin counter
 * has to stay inside the canvas and pressable, and Play has to start a game. The canvas rect is
 * read anew after each Resize, since its size may change with the screen.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/Input.h"
#include "ui/CanvasConfig.h"

namespace vel::test {
namespace {

// The game's screen changing size under a running game, as a window resized
// at any moment changes it.
class ScreenResizeTest : public MenuFixture {
 protected:
  void TearDown() override {
    MenuFixture::TearDown();
    // The screen size outlives the game; later tests expect the headless one.
    Screen::width = HEADLESS_WIDTH;
    Screen::height = HEADLESS_HEIGHT;
  }

  void Resize(int width, int height) {
    device.Push({InputEvent::Kind::RESIZE, {}, width, height});
    // The pushed event takes effect when a frame runs, so the caller can measure right after this.
    Frames(1);
  }

  static CanvasRect MainCanvas() { return Ui().canvasMainConfig->canvasRectTransform->Rect(); }

  // The coins' target, from the canvas's top-right corner.
  static glm::vec2 FlyTargetFromTopRight() {
    const CanvasRect canvas = MainCanvas();
    // Half the canvas size is the corner seen from the centre: on a 540 by 960 canvas a target at
    // (200, 400) lies (70, 80) from it.
    return glm::vec2(canvas.width, canvas.height) * 0.5f - CoinCounter::flyToPosition;
  }

  static constexpr int HEADLESS_WIDTH = 540;
  static constexpr int HEADLESS_HEIGHT = 960;
};

TEST_F(ScreenResizeTest, CoinsFlyToTheCounterAfterTheScreenChangesSize) {
  const glm::vec2 before = FlyTargetFromTopRight();
  // The first size is narrower than 9:16; the other two keep that shape at different scales.
  for (const glm::ivec2 size : {glm::ivec2(300, 1000), glm::ivec2(1080, 1920), glm::ivec2(405, 720)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Resize(size.x, size.y);
    const glm::vec2 after = FlyTargetFromTopRight();
    EXPECT_NEAR(before.x, after.x, 0.01f);
    EXPECT_NEAR(before.y, after.y, 0.01f);
  }
}

TEST_F(ScreenResizeTest, TheCoinCounterStaysOnScreenHoweverNarrowTheScreen) {
  for (const glm::ivec2 size : {glm::ivec2(100, 1200), glm::ivec2(200, 1000), glm::ivec2(540, 960)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Resize(size.x, size.y);
    const CanvasRect canvas = MainCanvas();
    const CanvasRect counter = Ui().coinCounter.root->GetComponent<RectTransform>()->Rect();
    EXPECT_GE(counter.x, canvas.x);
    EXPECT_GE(counter.y, canvas.y);
    EXPECT_LE(counter.x + counter.width, canvas.x + canvas.width);
    EXPECT_LE(counter.y + counter.height, canvas.y + canvas.height);
    EXPECT_TRUE(CanvasPointer::FindPressable("CurrencyAmountClicked")) << "and it takes touches";
  }
}

TEST_F(ScreenResizeTest, PlayIsPressedThroughTheCanvasAtTheNewSize) {
  Resize(405, 720);
  ASSERT_TRUE(Press("MainMenuPlayClicked"));
  EXPECT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 5));
}

}  // namespace
}  // namespace vel::test
