#pragma once
#include <string>

#include "FrameFixture.h"
#include "TemporaryFolder.h"
#include "platform/Input.h"

namespace vel::test {

// A headless engine whose persistent data goes to a fresh folder.
class DataFolderFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    savedDataPath = Application::persistentDataPath;
    Application::persistentDataPath = folder.path;
  }
  void TearDown() override {
    FrameFixture::TearDown();
    Application::persistentDataPath = savedDataPath;
  }

  TemporaryFolder folder;

 private:
  std::string savedDataPath;
};

}  // namespace vel::test
