/*
 * Checks which links and folders are handed to the desktop, and in exactly what form. Most tests
 * swap in a recording lambda through Links::UseOpener, so a refused link leaves an empty list and
 * an accepted one leaves the string that was handed over. The opener is static state and the
 * lambda holds a local vector by reference, so each such test ends its use with UseOpener(nullptr)
 * before the vector goes away. The last test keeps the built-in opener and puts a script named
 * xdg-open first on PATH, which covers the launch itself.
 */
#include "platform/os/Links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../TemporaryFolder.h"
#include "platform/Clock.h"

namespace vel {
namespace {

TEST(LinksTest, OnlyPackageIdentifiersBecomeStorePages) {
  // The last case is 2 + 254 = 256 characters long and otherwise has the form of the accepted
  // ones, so its length alone gets it refused.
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
    // A refused case never calls the opener, so without this the address of the case before it
    // would still be in the list.
    opened.clear();
    EXPECT_EQ(c.valid, Links::IsPackageIdentifier(c.text)) << c.text;
    EXPECT_EQ(c.valid, Links::OpenStorePage(c.text)) << c.text;
    // Comparing whole lists also catches an address that is opened twice, or opened although the
    // call returned false.
    EXPECT_EQ(c.valid ? std::vector<std::string>{Links::StorePageUrl(c.text)} : std::vector<std::string>{},
              opened)
        << c.text;
  }
  Links::UseOpener(nullptr);
  EXPECT_EQ("https://play.google.com/store/apps/details?id=com.example.game",
            Links::StorePageUrl("com.example.game"));
}

TEST(LinksTest, WebAddressesPassStoreSearchesBecomeTheWebStoresAndTheRestIsRefused) {
  // Accepted web addresses must arrive unchanged. A market search keeps its query and only has its
  // front part replaced, while a market details link is refused although the scheme is the same. A
  // plain & is refused too, so an address with two query parameters does not pass.
  const struct {
    const char* url;
    const char* opened;  // null: refused
  } cases[] = {
      {"https://vellorin.example/privacy", "https://vellorin.example/privacy"},
      {"http://vellorin.example/", "http://vellorin.example/"},
      {"https://a.example/?q=1#x", "https://a.example/?q=1#x"},
      {"https://a.example/a%20b", "https://a.example/a%20b"},
      {"market://search?q=pub:Vellorin", "https://play.google.com/store/search?q=pub:Vellorin"},
      {"market://details?id=com.example.game", nullptr},
      {"market://search?q=pub:x;reboot", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://a.example/", nullptr},
      {"HTTPS://a.example/", nullptr},
      {"https://", nullptr},
      {"http://", nullptr},
      {"https:///path", nullptr},
      {"https://?q", nullptr},
      {"https://a.example/ b", nullptr},
      {"https://a.example/\n", nullptr},
      {"https://a.example/$(reboot)", nullptr},
      {"https://a.example/`reboot`", nullptr},
      {"https://a.example/;reboot", nullptr},
      {"https://a.example/?a=1&b=2", nullptr},
      {"https://a.example/|cat", nullptr},
      {"https://a.example/'x'", nullptr},
      {"https://a.example/\"x\"", nullptr},
      {"https://a.example/\\x", nullptr},
      {"--help", nullptr},
      {"", nullptr},
  };
  std::vector<std::string> opened;
  Links::UseOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ::testing::internal::CaptureStderr();
  // Stderr is captured around the loop because refusals write to it; what they write is checked in
  // the next test.
  for (const auto& c : cases) {
    opened.clear();
    EXPECT_EQ(c.opened != nullptr, Links::OpenUrl(c.url)) << c.url;
    EXPECT_EQ(c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}, opened) << c.url;
  }
  ::testing::internal::GetCapturedStderr();
  Links::UseOpener(nullptr);
  // The address is 18 + 2048 = 2066 characters of otherwise accepted text, so only its length
  // counts against it. IsOpenableUrl is asked instead of OpenUrl because the recording opener is
  // already gone.
  EXPECT_FALSE(Links::IsOpenableUrl("https://a.example/" + std::string(2048, 'a')));
}

TEST(LinksTest, ARefusedLinkIsWrittenToTheErrorOutput) {
  ::testing::internal::CaptureStderr();
  // The line break at the end of the link must come out as a question mark, so that a link cannot
  // split the message into two lines.
  EXPECT_FALSE(Links::OpenUrl("file:///etc/passwd\n"));
  EXPECT_EQ("vellorin: refused to open the link \"file:///etc/passwd?\"\n",
            ::testing::internal::GetCapturedStderr());
}

// A folder goes to the desktop as a file address, every character that a
// shell or an address could read escaped.
TEST(LinksTest, AFolderOpensAsAnEscapedFileAddress) {
  test::TemporaryFolder parent;
  // The name ends in the two UTF-8 bytes of one accented letter, and each byte gets its own
  // escape, %C3%A9. The percent sign before them must itself become %25, or a reader of the
  // address would take it for the start of an escape.
  const std::string odd = parent.File("a b;$(id)`x`'\"&|*!%\xc3\xa9");
  std::filesystem::create_directory(odd);
  std::vector<std::string> opened;
  Links::UseOpener([&](const std::string& target) {
    opened.push_back(target);
    return true;
  });
  EXPECT_TRUE(Links::OpenFolder(odd));
  Links::UseOpener(nullptr);
  // This has to be an ASSERT, since opened[0] below would read past the end of an empty list.
  ASSERT_EQ(1u, opened.size());
  // The parent's path is compared as it is, so the test relies on the temporary folder's path
  // needing no escapes.
  EXPECT_EQ("file://" + parent.path + "/a%20b%3B%24%28id%29%60x%60%27%22%26%7C%2A%21%25%C3%A9", opened[0]);
}

// A storm of clicks on one link opens it once a second; other links are not held up.
TEST(LinksTest, OneLinkOpensAtMostOnceASecond) {
  double now = 1767225600;
  // The clock reads the local variable by reference, so the system clock has to be back before the
  // test returns.
  UtcClock::SetSource([&now] { return now; });
  std::vector<std::string> opened;
  Links::UseOpener([&](const std::string& target) {
    opened.push_back(target);
    return true;
  });
  // The clicks fall at 0.0, 0.1 and so on up to 0.6 seconds. Only the first on each link opens it,
  // yet the held-back ones still return true: they count as handled, not as refused.
  for (int click = 0; click < 7; ++click) {
    EXPECT_TRUE(Links::OpenUrl("https://vellorin.example/a"));
    EXPECT_TRUE(Links::OpenUrl("https://vellorin.example/b"));
    now += 0.1;
  }
  // The clock now stands 1.1 seconds after the first opening but only 0.5 after the last click, so
  // the second is counted from the last opening. Counted from the last click, steady clicking
  // would hold the link back for good.
  now += 0.4;
  EXPECT_TRUE(Links::OpenUrl("https://vellorin.example/a"));
  Links::UseOpener(nullptr);
  UtcClock::UseSystemClock();
  EXPECT_EQ((std::vector<std::string>{"https://vellorin.example/a", "https://vellorin.example/b",
                                      "https://vellorin.example/a"}),
            opened);
}

// A stand-in xdg-open first on PATH that writes each argument it is given to a
// file, one line each.
class FakeXdgOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    record = folder.File("opened.txt");
    const std::string script = folder.File("xdg-open");
    // Looping over "$@" gives an address that was split in two two lines, and appending keeps the
    // lines of earlier runs.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record
                          << "'; done\n";
    // The lookup on PATH passes over a file that is not executable, and the desktop's own xdg-open
    // would then run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    oldPath = path ? path : "";
    ::setenv("PATH", (folder.path + ":" + oldPath).c_str(), 1);
    // The desktop portal comes first: no test reaches the session bus it runs in.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus) oldBus = bus;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    if (oldBus) ::setenv("DBUS_SESSION_BUS_ADDRESS", oldBus->c_str(), 1);
  }

  // The file's lines once it holds at least the expected count, within five seconds.
  std::vector<std::string> Recorded(std::size_t expected) const {
    std::vector<std::string> lines;
    // The script runs as a process of its own, so its lines may turn up after OpenUrl has
    // returned. When time runs out, the short list is returned and the caller's expectation fails
    // on it.
    for (int tries = 0; tries < 500 && lines.size() < expected; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Each try reads the file again from the start, so lines kept from the try before would be
      // counted twice.
      lines.clear();
      std::ifstream in(record);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
  }

  test::TemporaryFolder folder;
  std::string record;
  std::string oldPath;
  // Empty when the variable was not set, in which case TearDown leaves it unset.
  std::optional<std::string> oldBus;
};

TEST_F(FakeXdgOpen, ShellCharactersAndFileLinksNeverReachIt) {
  ::testing::internal::CaptureStderr();
  // These go first, so that one slipping through would add its own line to the record and upset
  // the exact lists expected below.
  for (const char* refused : {"file:///etc/passwd", "https://a.example/;touch${IFS}/tmp/x",
                              "https://a.example/$(id)", "https://a.example/`id`", "market://x|id"}) {
    EXPECT_FALSE(Links::OpenUrl(refused)) << refused;
  }
  ::testing::internal::GetCapturedStderr();
  // One at a time, so the two runs of the script cannot write out of order.
  ASSERT_TRUE(Links::OpenUrl("market://search?q=pub:Vellorin"));
  ASSERT_EQ(1u, Recorded(1).size());
  ASSERT_TRUE(Links::OpenUrl("https://vellorin.example/privacy"));
  EXPECT_EQ((std::vector<std::string>{"https://play.google.com/store/search?q=pub:Vellorin",
                                      "https://vellorin.example/privacy"}),
            Recorded(2))
      << "only the openable links, each as one argument";
}

}  // namespace
}  // namespace vel
