#include "platform/os/Links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

TEST(LinksTest, OnlyPackageIdentifiersBecomeStorePages) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"com.example.game", true},
      {"com.Example_2.game_x", true},
      {"a.b", true},
      {"game", false},
      {"com..game", false},
      {".com.game", false},
      {"com.game.", false},
      {"com.2game", false},
      {"com.ga-me", false},
      {"com.game&hl=x", false},
      {"com.game; xdg-open evil", false},
      {"", false},
      {"a." + std::string(254, 'b'), false},
  };
  std::vector<std::string> opened;
  Links::UseOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  for (const auto& c : cases) {
    opened.clear();
    EXPECT_EQ(c.valid, Links::IsPackageIdentifier(c.text)) << c.text;
    EXPECT_EQ(c.valid, Links::OpenStorePage(c.text)) << c.text;
    EXPECT_EQ(c.valid ? std::vector<std::string>{Links::StorePageUrl(c.text)} : std::vector<std::string>{},
              opened)
        << c.text;
  }
  Links::UseOpener(nullptr);
  EXPECT_EQ("https://play.google.com/store/apps/details?id=com.example.game",
            Links::StorePageUrl("com.example.game"));
}

TEST(LinksTest, OnlyHttpsAddressesReachTheBrowser) {
  for (const char* url : {"https://vellorin.example/privacy", "https://a.example/?q=1#x"}) {
    EXPECT_TRUE(Links::IsOpenableUrl(url)) << url;
  }
  for (const char* url :
       {"http://vellorin.example/", "market://search?q=pub:x", "file:///etc/passwd", "https://",
        "https:///path", "https://a.example/ b", "https://a.example/\n", "--help", ""}) {
    EXPECT_FALSE(Links::IsOpenableUrl(url)) << url;
  }
}

}  // namespace
}  // namespace vel
