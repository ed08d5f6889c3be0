#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"

namespace vel {

class SceneObject;

// Shows its button while its menu is open, once the run it plays is kept:
// the run just ended, or the best one. A run is written while its menu
// comes up, so until then the last run's button waits for a file it has not
// offered before.
class WatchButton : public Component {
 public:
  enum class Run { LAST, BEST };
  SceneObject* button = nullptr;
  Run run = Run::LAST;

  // The replay file of that run; none when it was not kept or nothing keeps runs.
  std::optional<std::string> File() const;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowIfKept();
  std::string offered;
};

}  // namespace vel
