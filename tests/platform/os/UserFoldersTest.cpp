#include "platform/os/UserFolders.h"

#include <gtest/gtest.h>

namespace vel {
namespace {

TEST(UserFoldersTest, ReadsTheVideosLineOfUserDirs) {
  struct Case {
    const char* text;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n", "/home/ann/Videos"},
      {"# written by xdg-user-dirs-update\nXDG_VIDEOS_DIR=\"/media/films\"", "/media/films"},
      {"XDG_VIDEOS_DIR=\"$HOME/\"\n", ""},  // the home folder itself: no videos folder
      {"XDG_VIDEOS_DIR=\"$HOME\"\n", ""},
      {"XDG_VIDEOS_DIR=\"relative/path\"\n", ""},
      {"XDG_VIDEOS_DIR=$HOME/Videos\n", ""},  // not quoted, not the file's form
      {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.folder, VideosFolderIn(c.text, "/home/ann")) << c.text;
}

}  // namespace
}  // namespace vel
