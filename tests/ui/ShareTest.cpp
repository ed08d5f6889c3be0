/*
 * Presses the share button of a finished run and follows the result outward: the message on
 * screen, the PNG in the save folder, the clipboard, the opened folder and the analytics count.
 * The fixture routes Links into the vector `opened`, so an empty vector means that nothing was
 * shared. The picture is taken some frames after the press, so the tests press first, let time
 * pass with Seconds or Frames, and only then look. Further tests read the texts and layers of the
 * card that the screenshot camera draws, and the last suite checks Links::OpenFolder without any
 * menu.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../support/RecordingAnalytics.h"
#include "MenuFixture.h"
#include "data/StorageManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Share.h"
#include "platform/os/Clipboard.h"
#include "platform/os/Links.h"
#include "platform/render/Camera.h"
#include "services/ScreenshotCamera.h"
#include "services/ScreenshotManager.h"
#include "text/LocalizationManager.h"
#include "text/Localize.h"
#include "text/TextFormat.h"

namespace vel::test {
namespace {

// A file that cannot be opened gives an empty vector, because the stream iterator then equals its
// end at once. Callers have to check the size before they index.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// PNG stores its integers with the highest byte first: the bytes 0, 0, 2, 28 give 2 * 256 + 28 =
// 540. The bytes are widened before the shift because a byte of 0x80 or more, moved up by 24, does
// not fit a signed int. Nothing checks that at + 3 lies inside the vector.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// The game-end menu of a finished run, with the browser and the analytics
// replaced by recorders.
class ShareTest : public MenuFixture {
 protected:
  ShareTest() { mute = false; }
  void SetUp() override {
    // Installed before the menus are set up, so a target opened during the set-up is recorded too.
    // Returning true reports the opening as successful.
    Links::UseOpener([this](const std::string& target) {
      opened.push_back(target);
      return true;
    });
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // The opener holds `this`, so it has to go before the fixture is destroyed. It goes after the
    // menus' own teardown, so that anything opened there still meets the recorder.
    Links::UseOpener(nullptr);
  }
  void EndRun() {
    GoToGameEndMenu();
    Seconds(1);
  }
  // Read anew at each call, so it follows a test that changes storagePath. It needs a share
  // component: a test that sets nativeShare to null cannot call it.
  static std::string PicturePath() { return Ui().gameEnd.nativeShare->storagePath; }
  // Counts the plays whose voice begins with the given text, over everything recorded so far. A
  // test therefore compares a count taken before the press with one taken after it.
  int Played(const std::string& voice) {
    int count = 0;
    for (const AudioRecord& play : device.Audio()->Plays()) count += play.voice.starts_with(voice);
    return count;
  }
  std::vector<std::string> opened;
};

struct SizeCase {
  int width, height;
};

class ShareSizeTest : public ShareTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ShareSizeTest, ThePictureIsAnRgbPngOfTheScreenInTheDataFolderAndTheTextOnTheClipboard) {
  // Queued before the run, so the frames that EndRun plays handle the new size long before the
  // picture is taken.
  device.Push({InputEvent::Kind::RESIZE, {}, GetParam().width, GetParam().height});
  EndRun();
  ASSERT_EQ(StorageManager::GetSaveFolder() + "vellorin.png", PicturePath());
  // An older picture or clipboard text would let the checks below pass without a share, so both
  // are cleared first.
  std::filesystem::remove(PicturePath());
  Clipboard::SetText("");
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  EXPECT_TRUE(Shows(Ui().message.root)) << "the spinner while the picture is taken";
  EXPECT_TRUE(Ui().gameEnd.takingScreenshot);
  // Long enough for the wait before the picture, the render, and the write in the frame after it.
  Seconds(0.3);
  const std::vector<std::uint8_t> png = ReadAll(PicturePath());
  // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum 4.
  // The width therefore starts at 8 + 4 + 4 = 16 and the height at 20. The check is fatal because
  // the lines below index up to byte 25.
  ASSERT_GE(png.size(), 33u);
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  EXPECT_EQ(static_cast<std::uint32_t>(GetParam().width), BigEndian(png, 16));
  EXPECT_EQ(static_cast<std::uint32_t>(GetParam().height), BigEndian(png, 20));
  EXPECT_EQ(8, png[24]) << "8 bits a channel";
  EXPECT_EQ(2, png[25]) << "RGB without alpha";
  EXPECT_FALSE(Ui().gameEnd.shareText.empty());
  EXPECT_EQ(Ui().gameEnd.shareText, Clipboard::LastText());
  EXPECT_NE(std::string::npos, Ui().message.label->text.find(PicturePath()));
  // The folder is opened, not the picture itself, and exactly once.
  EXPECT_EQ(std::vector<std::string>{"file://" + StorageManager::GetSaveFolder()}, opened);
  EXPECT_EQ(1, analytics->Count("GameEnd_Share"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareSizeTest, ::testing::Values(SizeCase{540, 960}, SizeCase{1080, 1920}));

// A picture that cannot be written (a full disk, a folder gone) shares
// nothing, and says so on screen and on the error output.
TEST_F(ShareTest, APictureThatCannotBeWrittenIsToldOnScreenAndOnTheErrorOutput) {
  EndRun();
  // Nothing in the test creates this subfolder, so the picture has no place to go. PicturePath()
  // returns the changed path from here on, which is the path expected in both messages below.
  Ui().gameEnd.nativeShare->storagePath = StorageManager::GetSaveFolder() + "gone/vellorin.png";
  Clipboard::SetText("");
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(0.3);
  // Ends the capture as well as returning the text, so it comes before the checks.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, err.find("vellorin: cannot write the share picture " + PicturePath())) << err;
  EXPECT_TRUE(Shows(Ui().message.root));
  EXPECT_EQ(FormatText(LocalizationManager::Instance().Get("SHARE_PICTURE_NOT_SAVED"),
                       std::vector<std::string>{PicturePath()}),
            Ui().message.label->text);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ("", Clipboard::LastText());
}

TEST_F(ShareTest, ThePictureIsTakenATenthOfASecondAfterTheFrameThatFollowsThePress) {
  EndRun();
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  // At 1/60 s a frame this is three frames, and the next wait brings the total to nine. The wait
  // after the press takes seven or eight, and the share follows one frame later, so it falls
  // between the two checks.
  Seconds(0.05);
  EXPECT_TRUE(opened.empty()) << "not before the tenth of a second";
  Seconds(0.1);
  EXPECT_EQ(1u, opened.size());
}

// Frame by frame from the press: the camera renders once, a frame and a tenth
// of a second later; the file is replaced and shared the frame after.
TEST_F(ShareTest, TheScreenshotCameraRendersOnceAndThePictureIsSharedTheFrameAfter) {
  EndRun();
  Camera& camera = *ScreenshotManager::Instance().screenshotCamera;
  ASSERT_FALSE(camera.Object().ActiveSelf()) << "off until a picture is taken";
  std::filesystem::remove(PicturePath());
  std::vector<int> renderedAt;
  int frame = 0;
  // Captures `frame` by reference, so it notes the number the loop below has reached when the
  // camera renders. The listener refers to locals of this test and has to be removed before they
  // go.
  camera.OnRendered.Add(this, [&](const ScreenPicture&) { renderedAt.push_back(frame); });
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  int writtenAt = -1, sharedAt = -1;
  for (frame = 1; frame <= 30; ++frame) {
    Frames(1);
    // Only the first frame is kept, as the test for a negative value fails afterwards. If the
    // event never comes, the value stays -1 and the comparisons at the end fail.
    if (writtenAt < 0 && std::filesystem::exists(PicturePath())) writtenAt = frame;
    if (sharedAt < 0 && !opened.empty()) sharedAt = frame;
    // The camera is switched on and off within a single frame, so between frames it is found off,
    // even around the one in which it renders.
    EXPECT_FALSE(camera.Object().ActiveSelf()) << "frame " << frame;
  }
  camera.OnRendered.Remove(this);
  ASSERT_EQ(1u, renderedAt.size());
  // One frame for the click's sound, then 0.1 s: six or seven frames of 1/60 s.
  EXPECT_GE(renderedAt[0], 7);
  // Together the bounds read 1 + 6 = 7 and 1 + 7 = 8. The spare frame is for rounding, since
  // adding up 1/60 s six times may fall just short of 0.1.
  EXPECT_LE(renderedAt[0], 8);
  EXPECT_EQ(renderedAt[0] + 1, writtenAt);
  EXPECT_EQ(writtenAt, sharedAt);
}

TEST_F(ShareTest, TheSpinnerStaysOnScreenWhileTheCameraTakesThePictureOffscreen) {
  EndRun();
  Camera& camera = *ScreenshotManager::Instance().screenshotCamera;
  std::vector<bool> spinnerShown;
  // The listener runs during the render, so it sees what is on screen at that very moment, which a
  // check between frames could not.
  camera.OnRendered.Add(this,
                        [&](const ScreenPicture&) { spinnerShown.push_back(Shows(Ui().message.root)); });
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  ASSERT_TRUE(Shows(Ui().message.root));
  Seconds(0.3);
  camera.OnRendered.Remove(this);
  // Comparing the whole vector also proves that the camera rendered exactly once.
  EXPECT_EQ(std::vector<bool>{true}, spinnerShown);
  EXPECT_TRUE(Shows(Ui().message.root)) << "saying where the picture is";
}

// A camera that renders nothing in its frame: the picture never comes.
TEST_F(ShareTest, WithoutAPictureInTheCamerasFrameNothingIsSharedAndTheSpinnerGoesByItself) {
  EndRun();
  ScreenshotManager& screenshots = ScreenshotManager::Instance();
  SceneObject& cameraObject = screenshots.screenshotCamera->Object();
  // Only this component is disabled. The camera's object can still be switched on and off for its
  // frame, but no picture comes out of it.
  cameraObject.GetComponent<ScreenshotCamera>()->SetEnabled(false);
  std::filesystem::remove(PicturePath());
  int available = 0;
  // The event is static and outlives the test, while the listener refers to the local counter, so
  // it is removed as soon as the wait is over.
  ScreenshotManager::OnScreenshotAvailable.Add(this, [&] { ++available; });
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(0.5);
  ScreenshotManager::OnScreenshotAvailable.Remove(this);
  EXPECT_EQ(0, available);
  EXPECT_FALSE(screenshots.screenShot.has_value());
  EXPECT_FALSE(cameraObject.ActiveSelf()) << "switched off again after its frame";
  EXPECT_FALSE(std::filesystem::exists(PicturePath()));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(0, analytics->Count("GameEnd_Share"));
  // After half a second the message is still up, and three seconds later it is gone without a
  // press, so a lost picture does not leave the menu covered.
  EXPECT_TRUE(Shows(Ui().message.root));
  Seconds(3);
  EXPECT_FALSE(Shows(Ui().message.root));
  cameraObject.GetComponent<ScreenshotCamera>()->SetEnabled(true);
}

TEST_F(ShareTest, WithoutAShareComponentThePressDoesNothing) {
  EndRun();
  Ui().gameEnd.nativeShare = nullptr;
  // The count before the call is the baseline: no new click sound shows that the handler gave up
  // before its first effect.
  const int clicks = Played("soundfxButtonClick");
  // Called directly instead of through Press, so the handler itself meets the missing component.
  Ui().GameEndMenuShareScoreClicked();
  Seconds(0.5);
  EXPECT_EQ(clicks, Played("soundfxButtonClick"));
  EXPECT_FALSE(Shows(Ui().message.root));
  EXPECT_FALSE(Ui().gameEnd.takingScreenshot);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(0, analytics->Count("GameEnd_Share"));
}

TEST_F(ShareTest, APictureThatCannotBeWrittenSharesNothingAndTheSpinnerGoesByItself) {
  EndRun();
  NativeShare& share = *Ui().gameEnd.nativeShare;
  const std::string kept = share.storagePath;
  share.storagePath = StorageManager::GetSaveFolder() + "absent/vellorin.png";
  // A text other than the empty one shows that a failed share leaves the clipboard as it was, and
  // does not merely clear it.
  Clipboard::SetText("before");
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(0.5);
  EXPECT_EQ("before", Clipboard::LastText());
  EXPECT_TRUE(opened.empty());
  Seconds(3);
  EXPECT_FALSE(Shows(Ui().message.root));
  share.storagePath = kept;
}

// storedBest is the record before the run and deliveries are made during it. With 5 stored and
// none made the record stands and the line shows 5; with 0 stored and one made the line announces
// a new record.
struct CardCase {
  const char* name;
  int language;
  std::int64_t storedBest;
  int deliveries;
  std::string bestLine;
  std::string scoreCaption;
};

class ShareCardTest : public ShareTest, public ::testing::WithParamInterface<CardCase> {};

// The card says what the game-end menu says, in the same words, and its own
// captions follow the language the picture is taken in.
TEST_P(ShareCardTest, TheCardCarriesTheGameEndMenusScoreAndBestInItsLanguage) {
  const CardCase& c = GetParam();
  LocalizationManager::Instance().SetActiveLanguage(c.language);
  SetBest(c.storedBest);
  StartRun();
  Deliver(c.deliveries);
  // A fatal failure inside a helper ends only that helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  // With no coins the crash is expected to lead to the game-end menu without a press in between.
  SetCoins(0);
  Crash();
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 5));
  EXPECT_EQ(c.bestLine, Ui().gameEnd.shareBestScoreLabel->text);
  // The literal above fixes the wording, and this comparison ties the card to the menu, so neither
  // can change alone.
  EXPECT_EQ(Ui().gameEnd.bestScoreLabel->text, Ui().gameEnd.shareBestScoreLabel->text);
  EXPECT_EQ(std::to_string(Session().score), Ui().gameEnd.shareScoreLabel->text);
  EXPECT_EQ(Ui().gameEnd.scoreLabel->text, Ui().gameEnd.shareScoreLabel->text);

  Seconds(1);
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(0.3);
  ASSERT_TRUE(std::filesystem::exists(PicturePath()));
  std::vector<Localize*> localized;
  // The camera's object is off again by now, so the search has to include inactive objects.
  ScreenshotManager::Instance().screenshotCamera->Object().GetComponentsInChildren(localized, true);
  std::vector<std::string> captions;
  for (const Localize* caption : localized) {
    // The other captions of the card are passed over. The comparison below then also requires
    // exactly one with this key.
    if (caption->key == "SCORE") captions.push_back(caption->label->text);
  }
  EXPECT_EQ(std::vector<std::string>{c.scoreCaption}, captions);
}

INSTANTIATE_TEST_SUITE_P(Cards, ShareCardTest,
                         ::testing::Values(CardCase{"English", 0, 5, 0, "Best: 5", "Score"},
                                           CardCase{"German", 1, 5, 0, "Rekord: 5", "Punkte"},
                                           CardCase{"GermanNewBest", 1, 0, 1, "Neuer Rekord!", "Punkte"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the screenshot camera draws the card: the canvas is bound to it, on a
// layer the main camera leaves out.
TEST_F(ShareTest, TheCardIsDrawnOnlyByTheScreenshotCamera) {
  const ScreenshotManager& screenshots = ScreenshotManager::Instance();
  ASSERT_NE(nullptr, screenshots.mainCamera);
  ASSERT_NE(nullptr, screenshots.screenshotCamera);
  EXPECT_EQ(screenshots.mainCamera, Camera::Main());
  EXPECT_TRUE(screenshots.screenshotCamera->rendersOffscreen);
  std::vector<Canvas*> canvases;
  screenshots.screenshotCamera->Object().GetComponentsInChildren(canvases, true);
  ASSERT_EQ(1u, canvases.size());
  const Canvas* card = canvases[0];
  EXPECT_EQ(screenshots.screenshotCamera, card->camera);
  EXPECT_EQ(screenshots.screenshotLayer, card->Object().layer);
  EXPECT_TRUE(screenshots.screenshotCamera->DrawsLayer(screenshots.screenshotLayer));
  EXPECT_FALSE(screenshots.mainCamera->DrawsLayer(screenshots.screenshotLayer));
  // The shift binds tighter than the bar, so this adds one bit to the main camera's mask: for a
  // layer 3, the value 8.
  EXPECT_EQ(screenshots.mainCamera->layerMask | 1u << screenshots.screenshotLayer,
            screenshots.screenshotCamera->layerMask)
      << "the rest as the main camera sees it";
}

struct FolderCase {
  const char* name;
  std::string path;
  bool opens;
};

class OpenFolderTest : public ::testing::TestWithParam<FolderCase> {};

// The opener agrees to whatever reaches it, so a false result comes from OpenFolder's own check.
// The size of `opened` shows that a refused path was not passed on.
TEST_P(OpenFolderTest, OnlyAnExistingFolderByItsFullPathReachesTheOpener) {
  std::vector<std::string> opened;
  Links::UseOpener([&](const std::string& target) {
    opened.push_back(target);
    return true;
  });
  const bool result = Links::OpenFolder(GetParam().path);
  // Removed before the checks, because it refers to the local vector.
  Links::UseOpener(nullptr);
  EXPECT_EQ(GetParam().opens, result);
  EXPECT_EQ(GetParam().opens ? 1u : 0u, opened.size());
}

// The accepted folder is asked of the system, so it exists on whichever machine runs the test.
// Case names become test names, for which googletest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, OpenFolderTest,
    ::testing::Values(FolderCase{"Folder", std::filesystem::temp_directory_path().string() + "/", true},
                      FolderCase{"Relative", "tmp/", false}, FolderCase{"Empty", "", false},
                      FolderCase{"Missing", "/no/such/folder/", false},
                      FolderCase{"AFileNotAFolder", "/etc/hostname", false},
                      FolderCase{"ControlCharacter", "/tmp/\n", false},
                      FolderCase{"Option", "--help", false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
