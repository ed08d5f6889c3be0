#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// A recorder that notes how many voices were still out when mixing stopped.
class MixingWatch : public RecordingAudioBackend {
 public:
  void StopMixing() override { voicesWhenStopped = VoiceCount(); }
  std::optional<std::size_t> voicesWhenStopped;
};

class WatchedDevice : public HeadlessDevice {
 public:
  MixingWatch* Audio() override { return &watch; }
  MixingWatch watch;
};

// On a sound card every voice let go of while the mixer runs waits for a mix,
// which made quitting take more than a second.
TEST(GameQuitTest, MixingStopsBeforeTheGameLetsGoOfItsVoices) {
  test::TemporaryFolder folder;
  GameSettings settings;
  settings.dataDir = folder.path;
  WatchedDevice device;
  std::size_t voices = 0;
  {
    Game game(settings, device);
    for (int i = 0; i < 300; ++i) game.Frame();
    voices = device.watch.VoiceCount();
    ASSERT_GT(voices, 0u) << "the main scene's sound sources hold voices";
    EXPECT_FALSE(device.watch.voicesWhenStopped) << "mixing goes on while the game runs";
  }
  EXPECT_EQ(voices, device.watch.voicesWhenStopped.value_or(0));
  EXPECT_EQ(0u, device.watch.VoiceCount());
}

}  // namespace
}  // namespace vel
