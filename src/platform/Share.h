#pragma once
#include <string>

#include "platform/Component.h"

namespace vel {

// The OS share sheet's handle on a scene object: where the picture to share
// is written before the sheet opens.
class NativeShare : public Component {
 public:
  std::string storagePath;
};

}  // namespace vel
