#pragma once
#include <string>

#include "platform/Component.h"

namespace vel {

class Text;

// Fills a scene label with the text of its key, each time the object becomes
// enabled and whenever Refresh is called.
class Localize : public Component {
 public:
  Text* label = nullptr;
  std::string key;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace vel
