/*
 * Checks which live cameras the engine asks for a picture and which it draws onto the window. The
 * tests make cameras as components of scene objects, listen to OnRendered and step frames to get
 * pictures; Main, OverUi and OffscreenWithListeners are static queries that answer at once,
 * without a frame in between. Their answers depend on the flags rendersOffscreen and drawsOverUi,
 * on whether the camera is live, and on the order in which cameras became live.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameFixture.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace vel {
namespace {

// Cameras that render offscreen on the headless device, which draws nothing.
class OffscreenCameraTest : public test::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // Takes effect in the test's first Step; the base fixture puts the screen's old size back.
    device.Push({InputEvent::Kind::RESIZE, {}, 360, 640});
  }
  static Camera& MakeCamera(const char* name, bool offscreen) {
    Camera& camera = SceneObject::Create(name).AddComponent<Camera>();
    camera.rendersOffscreen = offscreen;
    return camera;
  }
};

TEST_F(OffscreenCameraTest, AListenedCameraGetsABlankPictureOfTheScreenEachFrameItIsLive) {
  Camera& window = MakeCamera("Window", false);
  Camera& offscreen = MakeCamera("Offscreen", true);
  Camera& unheard = MakeCamera("Unheard", true);
  std::vector<const Camera*> heard;
  std::vector<ScreenPicture> pictures;
  for (Camera* camera : {&window, &offscreen}) {
    // The window's camera gets a listener too, to prove that listening alone brings no picture.
    camera->OnRendered.Add(this, [&heard, &pictures, camera](const ScreenPicture& picture) {
      heard.push_back(camera);
      pictures.push_back(picture);
    });
  }
  Step(2);
  EXPECT_EQ((std::vector<const Camera*>{&offscreen, &offscreen}), heard)
      << "the window's camera draws no picture";
  ASSERT_EQ(2u, pictures.size());
  EXPECT_EQ(360, pictures[0].width);
  EXPECT_EQ(640, pictures[0].height);
  EXPECT_EQ(std::vector<std::uint8_t>(360u * 640u * 3u, 0), pictures[0].rgb);

  offscreen.Object().SetActive(false);
  Step();
  EXPECT_EQ(2u, heard.size()) << "nothing while its object is off";
  offscreen.Object().SetActive(true);
  // Unheard is live and offscreen but has no listener, so it is left out.
  EXPECT_EQ(std::vector<Camera*>{&offscreen}, Camera::OffscreenWithListeners()) << unheard.Object().name;
  offscreen.OnRendered.Remove(this);
  EXPECT_TRUE(Camera::OffscreenWithListeners().empty());
}

// The screenshot camera's way: it switches itself off from its own picture.
TEST_F(OffscreenCameraTest, AListenerMaySwitchItsCameraOffWithoutCostingAnotherItsPicture) {
  Camera& first = MakeCamera("First", true);
  Camera& second = MakeCamera("Second", true);
  int firstPictures = 0, secondPictures = 0;
  first.OnRendered.Add(this, [&](const ScreenPicture&) {
    ++firstPictures;
    first.Object().SetActive(false);
  });
  second.OnRendered.Add(this, [&](const ScreenPicture&) { ++secondPictures; });
  // Second would end at 2 if First, leaving the list in the middle of the first frame, made the
  // walk skip its neighbour.
  Step(3);
  EXPECT_EQ(1, firstPictures);
  EXPECT_EQ(3, secondPictures);
}

TEST_F(OffscreenCameraTest, TheMainCameraIsTheFirstThatDrawsOntoTheWindow) {
  MakeCamera("Offscreen", true);
  Camera& overUi = MakeCamera("OverUi", false);
  overUi.drawsOverUi = true;
  Camera& offscreenOverUi = MakeCamera("OffscreenOverUi", true);
  offscreenOverUi.drawsOverUi = true;
  // Each camera so far is offscreen or over the UI, so none can be the main one.
  EXPECT_EQ(nullptr, Camera::Main());
  Camera& window = MakeCamera("Window", false);
  EXPECT_EQ(&window, Camera::Main());
  EXPECT_EQ(&overUi, Camera::OverUi());
  overUi.Object().SetActive(false);
  EXPECT_EQ(nullptr, Camera::OverUi());
}

// The renderer asks for its cameras every frame and gets them from the live
// ones it keeps: they must follow cameras switched on and off and destroyed.
TEST_F(OffscreenCameraTest, TheMainAndOverUiCamerasFollowCamerasComingAndGoing) {
  Camera& first = MakeCamera("First", false);
  Camera& second = MakeCamera("Second", false);
  Camera& overUi = MakeCamera("OverUi", false);
  overUi.drawsOverUi = true;
  EXPECT_EQ(&first, Camera::Main());
  // Live order from here: first off leaves second, overUi; on again gives second, overUi, first;
  // second off leaves overUi, first, and Main passes over overUi for its flag.
  first.SetEnabled(false);
  EXPECT_EQ(&second, Camera::Main()) << "a camera switched off is passed over";
  first.SetEnabled(true);
  EXPECT_EQ(&second, Camera::Main()) << "switched on again, it comes after those already live";
  second.Object().SetActive(false);
  EXPECT_EQ(&first, Camera::Main());
  SceneObject::Destroy(first.Object());
  EXPECT_EQ(nullptr, Camera::Main()) << "a destroyed camera is gone at once";
  Step();
  second.Object().SetActive(true);
  EXPECT_EQ(&second, Camera::Main());

  EXPECT_EQ(&overUi, Camera::OverUi());
  overUi.rendersOffscreen = true;
  EXPECT_EQ(nullptr, Camera::OverUi()) << "what a camera draws is read when asked";
  overUi.rendersOffscreen = false;
  // With the flag gone it competes for Main, and it stands before second, which was switched on
  // again after it.
  overUi.drawsOverUi = false;
  EXPECT_EQ(&overUi, Camera::Main()) << "live since before the second came back";
  SceneObject::Destroy(overUi.Object());
  EXPECT_EQ(&second, Camera::Main());
  World::Reset();
  EXPECT_EQ(nullptr, Camera::Main());
}

}  // namespace
}  // namespace vel
