/*
 * Runs the real game under a virtual X server through a shell script, cuts its display connection,
 * and checks that it saves before it ends. The script reports through its output, and the test
 * then opens the save file itself to see that it can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "../platform/TemporaryFolder.h"
#include "../support/GameProcess.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

// On a virtual display: once the game has loaded the player's data, xkill cuts
// its connection to the X server, as a dying server or a forced close would.
constexpr const char* CUT_THE_CONNECTION = R"sh(
unset SDL_VIDEODRIVER
"$1" --data-dir "$2" --mute &
game=$!
tries=0
until [ -s "$2/vellorin.sav" ] || [ $tries -ge 600 ]; do sleep 0.1; tries=$((tries + 1)); done
sleep 1
window=$(xwininfo -root -tree | awk '/"Vellorin"/ { print $1; exit }')
# Each save replaces the file, so a save after the cut shows as a new inode.
before=$(stat -c %i "$2/vellorin.sav")
xkill -id "$window" > /dev/null
wait $game
echo "game ended with $?"
[ "$(stat -c %i "$2/vellorin.sav")" != "$before" ] && echo "saved after the cut"
exit 0
)sh";

TEST(DisplayLostTest, LosingTheDisplaySavesThePlayersDataFirst) {
  test::TemporaryFolder folder;
  // sh -c takes the argument after the script as $0, so the second sh fills that place and the
  // binary and the folder become $1 and $2.
  const test::ProcessResult run = test::RunProgram("xvfb-run",
                                                   {"-a", "-s", "-screen 0 1024x1024x24", "sh", "-c",
                                                    CUT_THE_CONNECTION, "sh", VELLORIN_BINARY, folder.path},
                                                   {{"ALSOFT_DRIVERS", "null"}});
  if (run.exitCode == -1) GTEST_SKIP() << "xvfb-run is not installed: " << run.err;
  // The script ends with exit 0, so the game's own exit code is read from the echoed text instead.
  ASSERT_EQ(0, run.exitCode) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("game ended with 1")) << run.err;
  EXPECT_THAT(run.out, HasSubstr("saved after the cut")) << run.err;
  EXPECT_THAT(run.err, HasSubstr("the connection to the display was lost; saving and quitting"));
  // SaveFile is static, so it is cleared again below for whatever runs next in this process.
  StorageManager::SaveFile = folder.File("vellorin.sav");
  EXPECT_EQ(1, StorageManager().LoadInt("dataBootups")) << "the file written on the way out is whole";
  StorageManager::SaveFile.clear();
}

}  // namespace
}  // namespace vel
