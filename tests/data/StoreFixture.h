#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../platform/DataFolderFixture.h"
#include "data/StorageManager.h"
#include "platform/SceneObject.h"

namespace vel::test {

// Starts of the app with the store and one manager on it, saving into the data folder.
class StoreFixture : public DataFolderFixture {
 protected:
  void TearDown() override {
    DataFolderFixture::TearDown();
    StorageManager::SaveFile.clear();
  }

  // One start of the app: fresh managers, the store's first frame, the manager's load.
  template <class Manager>
  Manager& StartWithStore(const std::string& name) {
    ResetEngineState();
    SceneObject::Create("StorageManager").AddComponent<StorageManager>();
    Manager& manager = SceneObject::Create(name).AddComponent<Manager>();
    Step();
    EXPECT_TRUE(manager.initialized);
    return manager;
  }
};

}  // namespace vel::test
