#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace vel::test {

// Writes "tag.Callback" into a shared log for every life-cycle callback, and
// runs optional actions from its Update, OnDisable and OnDestroy.
class LifeCycleRecorder : public Component {
 public:
  LifeCycleRecorder(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}

  std::function<void()> onUpdate;
  std::function<void()> onDisable;
  std::function<void()> onDestroy;

 protected:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override {
    Write("OnDisable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy();
  }

 private:
  void Write(const char* callback) { log.push_back(tag + "." + callback); }
  std::vector<std::string>& log;
  std::string tag;
};

}  // namespace vel::test
