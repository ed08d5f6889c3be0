/*
 * Checks the advert, the sign-in and the service flags by running the game against a small HTTP
 * server inside the test process. A test first sets the server's answers, then passes its address
 * to the game with --crosspromo-url and lets the script wait for the state it needs. The fixture
 * keeps one data folder for all runs of a test, which makes a second Run the game's second start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/LoopbackHttpServer.h"
#include "ScriptRun.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

class ServicesScenarioTest : public ::testing::Test {
 protected:
  // Runs a script on the data folder the test keeps between runs.
  test::ProcessResult Run(const std::string& script, std::vector<std::string> extra = {}) {
    // Each run overwrites the script, while the data folder beside it is kept and carries the save
    // to the next run.
    const std::string path = folder.File("script.txt");
    std::ofstream(path) << script;
    std::vector<std::string> args{"--headless", "--script", path, "--data-dir", folder.File("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunGame(args);
  }

  test::TemporaryFolder folder;
  test::LoopbackHttpServer server;
};

TEST_F(ServicesScenarioTest, TheAdvertShowsOverTheMainMenuOfTheSecondStart) {
  // The answer names a picture on the same server, so the game has two requests to make before the
  // advert is complete.
  server.Set("/ads/", test::LoopbackHttpServer::Ok(R"({"ad":")" + server.Url("/a.png") +
                                                   R"(","url":"com.example.other"})"));
  server.Set("/a.png", test::LoopbackHttpServer::Ok(test::PngOf(60, 30)));
  const std::vector<std::string> service{"--crosspromo-url", server.Url("/ads/")};
  // Waiting for AVAILABLE lets the first start finish loading the advert before it quits; even
  // then it is not shown.
  const std::string script = "wait-state MAIN_MENU\nwait-until crosspromo.state == AVAILABLE\ndump\nquit\n";
  auto first = Run(script, service);
  ASSERT_EQ(0, first.exitCode) << first.err;
  const auto firstDump = test::Dumps(first.out).back();
  EXPECT_EQ(false, firstDump["crosspromo"]["shown"]);
  EXPECT_EQ(true, firstDump["signedIn"]) << "the first start signs in by itself";

  auto second = Run("wait-until crosspromo.shown == true 10\ndump\nquit\n", service);
  ASSERT_EQ(0, second.exitCode) << second.err;
  const auto dump = test::Dumps(second.out).back();
  EXPECT_EQ("AVAILABLE", dump["crosspromo"]["state"]);
  // Signing in by itself belongs to the first start, so this one is still signed out.
  EXPECT_EQ(false, dump["signedIn"]);
  EXPECT_EQ(0, dump["leaderboards"]["best"]);
  EXPECT_EQ(0, dump["leaderboards"]["total"]);
}

TEST_F(ServicesScenarioTest, WaitUntilFailsAfterItsRealSecondsAndRefusesMalformedLines) {
  const auto timedOut = Run("wait-state MAIN_MENU\nwait-until gameState == PLAYING 0.5\n");
  EXPECT_EQ(1, timedOut.exitCode);
  EXPECT_THAT(timedOut.err, HasSubstr("line 2: waited 0.5 s: expected gameState == PLAYING"));
  // These lines are refused as written and end with 2, unlike the wait above, which was valid but
  // ran out of time and ended with 1.
  for (const char* line : {"wait-until score ~ 3", "wait-until score ==", "wait-until score == 3 -1",
                           "wait-until score == 3 soon", "wait-until score == 3 1 2"}) {
    const auto bad = Run(std::string(line) + "\n");
    EXPECT_EQ(2, bad.exitCode) << line;
    EXPECT_THAT(bad.err, HasSubstr("wait-until needs FIELD OP VALUE")) << line;
  }
  // The condition is looked at frame by frame, so the wait ends exactly on frame 30 and not some
  // frames later.
  const auto held = Run("wait-until frame >= 30\nexpect frame == 30\n");
  EXPECT_EQ(0, held.exitCode) << held.err;
}

TEST_F(ServicesScenarioTest, QuittingWithARequestOpenEndsAtOnce) {
  server.Set("/ads/", test::LoopbackHttpServer::Stalled());
  // The steady clock is used because a change of the system time cannot disturb the measured span.
  const auto start = std::chrono::steady_clock::now();
  const auto result = Run("wait-until crosspromo.state == LOADING_AD\nframes 30\nquit\n",
                          {"--crosspromo-url", server.Url("/ads/")});
  EXPECT_EQ(0, result.exitCode) << result.err;
  // Far below the 15 s the request would be given.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(ServicesScenarioTest, ServiceFlagsAreCheckedBeforeTheGameStarts) {
  // An outside host over plain http, another scheme, a flag with no value and an unknown word. The
  // first entry is the flag the error must name; the script would end with 0 if the game got as
  // far as running it.
  for (const std::vector<std::string>& flags :
       std::vector<std::vector<std::string>>{{"--crosspromo-url", "http://ads.example/ads/"},
                                             {"--crosspromo-url", "ftp://127.0.0.1/ads/"},
                                             {"--crosspromo-url"},
                                             {"--games-service", "sometimes"}}) {
    const auto result = Run("quit\n", flags);
    EXPECT_EQ(2, result.exitCode) << flags[0];
    EXPECT_THAT(result.err, HasSubstr(flags[0])) << flags[0];
  }
  const auto offline =
      Run("wait-state MAIN_MENU\nframes 30\nexpect signedIn == false\n", {"--games-service", "offline"});
  EXPECT_EQ(0, offline.exitCode) << offline.err;
}

}  // namespace
}  // namespace vel
