/*
 * Feeds driver name strings to the software-renderer check and compares each answer with a table.
 */
#include "platform/sdl/gl/DriverKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

TEST(DriverKindTest, MesaCpuDriversAreSoftwareAndGpuDriversAreNot) {
  struct Case {
    std::string renderer;
    bool software;
  };
  // The AMD row also contains "LLVM", so that word alone cannot mark a software driver; the
  // upper-case llvmpipe row must still match.
  const std::vector<Case> cases{
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.software, IsSoftwareRenderer(c.renderer)) << c.renderer;
}

}  // namespace
}  // namespace vel
