#pragma once
#include <string>
#include <string_view>

namespace vel {

// What the credits page says: the game's version from the build, its makers,
// and each library and font the game is built with, with its licence.
struct CreditLine {
  std::string_view name;
  std::string_view licence;
};

// The libraries the game links, as the build names them.
inline constexpr CreditLine CREDITED_LIBRARIES[] = {
    {"SDL2", "zlib"},
    {"OpenGL, EGL (libglvnd)", "MIT-style"},
    {"libX11", "MIT/X11"},
    {"OpenAL Soft", "LGPL-2.1+"},
    {"GLM", "MIT"},
    {"OpenSSL", "Apache-2.0"},
    {"libcurl", "curl"},
    {"nlohmann-json", "MIT"},
    {"stb", "public domain / MIT"},
    {"libnotify", "LGPL-2.1+"},
    {"libpng", "libpng"},
    {"libjpeg-turbo", "IJG / BSD"},
    {"libebur128", "MIT"},
    {"FFmpeg libraries", "LGPL-2.1+"},
};

inline constexpr CreditLine CREDITED_FONTS[] = {
    {"DejaVu Sans", "DejaVu fonts licence"},
    {"Font Awesome 4.7", "SIL OFL 1.1"},
};

// The makers' line above, the version first; in the language in use.
std::string CreditsHeader();
// The libraries and the fonts under their translated headings, one a line.
std::string CreditsList();

}  // namespace vel
