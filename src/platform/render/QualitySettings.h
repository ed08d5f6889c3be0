#pragma once
#include <string>
#include <vector>

#include "platform/render/LevelDrawing.h"

namespace vel {

// The engine's quality levels, lowest first, and the one in force, with what
// each draws.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
  }
  static int GetQualityLevel() { return level; }
  static LevelDrawing Drawing() { return DrawingAtLevel(level); }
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
