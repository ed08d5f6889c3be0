#pragma once

namespace vel {

// Frame timing, written in one place by the engine's frame step and read by
// everything else. Scaled time drives the game; unscaled time drives what must
// keep running while the game is paused.
struct Time {
  static inline float deltaTime = 0;          // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;  // real seconds of this frame
  static inline double time = 0;              // scaled seconds since start
  static inline double unscaledTime = 0;      // real seconds since start
  static inline double realtimeSinceStartup = 0;
  static inline float timeScale = 1;
  static inline long frameCount = 0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = 0;
    timeScale = 1;
    frameCount = 0;
  }
};

}  // namespace vel
