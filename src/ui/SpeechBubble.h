#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace vel {

class Text;

// The pooled bubble shown over the courier after a crash: picks one of its
// exclamations when it comes out of the pool and goes back after two seconds.
class SpeechBubble : public Component {
 public:
  static constexpr float LIFETIME = 2.0f;
  Text* label = nullptr;
  std::vector<std::string> exclamations{"Ouch!", "Oops!", "#@!*", "Argh!", "Nooo!"};

  void ReturnToPool();

 protected:
  void OnEnable() override;

 private:
  Routine WaitAndReturn();
};

}  // namespace vel
