/*
 * Searches the renderer string for three software rasteriser names, ignoring case.
 */
#include "platform/sdl/gl/DriverKind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vel {

bool IsSoftwareRenderer(std::string_view glRenderer) {
  // Only the renderer's characters are lowered, so the names here must be lower case or they can
  // never match.
  constexpr std::array<std::string_view, 3> SOFTWARE{"llvmpipe", "softpipe", "swrast"};
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&](std::string_view name) {
    return std::search(glRenderer.begin(), glRenderer.end(), name.begin(), name.end(),
                       [&](char a, char b) { return lower(a) == b; }) != glRenderer.end();
  });
}

}  // namespace vel
