#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace vel {

// What x becomes after `count` additions of `step`, each rounded to
// nearest as the hardware rounds it, worked out a binade at a time instead of
// one addition at a time: a thing that moves by the same step every frame can
// be left alone for many frames and brought up to date to the bit.
float AddRepeatedly(float x, float step, std::int64_t count);
double AddRepeatedly(double x, double step, std::int64_t count);
glm::vec3 AddRepeatedly(glm::vec3 x, glm::vec3 step, std::int64_t count);

}  // namespace vel
