#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TemporaryFolder.h"
#include "platform/files/AssetFolder.h"

namespace vel {
namespace {

// A program at ROOT/bin/vellorin finds its data where an install puts it, or
// where the build tree keeps it beside the binary; the installed place wins.
TEST(AssetFolderTest, TheDataIsFoundBesideTheProgramWhereverItLies) {
  test::TemporaryFolder root;
  const std::string program = root.path + "/bin/vellorin";
  const std::string installed = root.path + "/share/vellorin";
  const std::string buildTree = root.path + "/bin/share/vellorin";
  std::filesystem::create_directories(root.path + "/bin");
  EXPECT_EQ(installed, files::FindAssetFolder(program)) << "neither: the installed place is named";

  std::filesystem::create_directories(buildTree);
  EXPECT_EQ(buildTree, files::FindAssetFolder(program));

  std::filesystem::create_directories(installed);
  EXPECT_EQ(installed, files::FindAssetFolder(program));
  EXPECT_EQ(installed, files::FindAssetFolder(root.path + "/bin/../bin/vellorin")) << "a path with dots";
}

TEST(AssetFolderTest, TheRunningProgramsDataHoldsTheTranslations) {
  EXPECT_TRUE(std::filesystem::is_regular_file(files::AssetFolder() + "/text-translations"))
      << files::AssetFolder();
}

}  // namespace
}  // namespace vel
