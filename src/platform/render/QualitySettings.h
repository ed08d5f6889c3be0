#pragma once
#include <string>
#include <vector>

namespace vel {

// The engine's quality levels, lowest first, and the one in force. What a
// level changes in drawing is the device's: the real renderer draws the top
// level multisampled and the lowest without haze.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
  }
  static int GetQualityLevel() { return level; }
  static int TopLevel() { return static_cast<int>(Names().size()) - 1; }
  // Out-of-range levels are clamped to the list.
  static void SetQualityLevel(int index) {
    const int last = static_cast<int>(Names().size()) - 1;
    level = index < 0 ? 0 : (index > last ? last : index);
  }
  // Share of the window's resolution the world is drawn at.
  static float ResolutionScale() { return resolutionScale; }
  static void SetResolutionScale(float scale) { resolutionScale = scale; }
  static void Reset() {
    level = static_cast<int>(Names().size()) - 1;
    resolutionScale = 1.0f;
  }

 private:
  static inline int level = 2;
  static inline float resolutionScale = 1.0f;
};

}  // namespace vel
