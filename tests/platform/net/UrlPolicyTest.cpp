/*
 * Checks two gates for outside data: which URLs may be fetched and which texts are taken as JSON.
 * Both are run over accepted and refused inputs, with the refusal read from the returned value.
 */
#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/JsonText.h"

namespace vel {
namespace {

TEST(UrlPolicyTest, HttpsAnywherePlainHttpOnlyToThisMachine) {
  const struct {
    const char* url;
    bool fetchable;
  } cases[] = {
      {"https://ads.example/ads/?id=a&w=1", true},
      {"http://127.0.0.1:8080/ads/", true},
      {"http://127.5.6.7/ads/", true},
      {"http://localhost:9/x.png", true},
      {"http://[::1]:9/x.png", true},
      {"http://ads.example/ads/", false},
      {"http://128.0.0.1/ads/", false},
      {"http://127.0.0.1.example/ads/", false},
      {"ftp://ads.example/x.png", false},
      {"file:///etc/passwd", false},
      {"ads.example/ads/", false},
      {"https://", false},
      {"https://ads.example/a b", false},
      {"", false},
  };
  for (const auto& c : cases) {
    const Status fetchable = IsFetchableUrl(c.url);
    EXPECT_EQ(c.fetchable, fetchable.Ok()) << c.url;
    EXPECT_EQ(c.fetchable, fetchable.Reason().empty()) << c.url << ": " << fetchable.Reason();
  }
  // Well formed, so only its length of 20 + 3000 characters can get it refused.
  EXPECT_FALSE(IsFetchableUrl("https://ads.example/" + std::string(3000, 'a')).Ok());
}

TEST(JsonTextTest, ParsesWithinTheDepthAndRefusesTheRestWithoutThrowing) {
  // One level more than the limit of 16, which is itself still allowed.
  const std::string deep = std::string(17, '[') + std::string(17, ']');
  const std::string shallow = std::string(16, '[') + std::string(16, ']');
  EXPECT_TRUE(ParseJsonText(shallow, 16));
  EXPECT_FALSE(ParseJsonText(deep, 16));
  // Brackets inside strings, escaped quotes included, are text, not nesting.
  EXPECT_TRUE(ParseJsonText(R"({"a":"[[[[[[[[[[[[[[[[[[[[\"[[[[["})", 2));
  for (const char* bad : {"", "{", "{\"ad\":}", "nul", "{\"a\":1}}", "\"\xff\"", "[1,]"}) {
    EXPECT_FALSE(ParseJsonText(bad, 16)) << bad;
  }
  EXPECT_EQ(1, (*ParseJsonText(R"({"a":1})", 16))["a"]);
}

}  // namespace
}  // namespace vel
