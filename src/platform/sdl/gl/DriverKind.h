#pragma once
#include <string_view>

namespace vel {

// Whether GL_RENDERER names a driver that draws on the CPU (Mesa's llvmpipe,
// softpipe or swrast). Such a driver queues frames without limit unless each
// one is waited for, and pays for multisampling in full.
bool IsSoftwareRenderer(std::string_view glRenderer);

}  // namespace vel
