/*
 * Boots the game against a loopback HTTP server and follows the cross-promotion advert from the
 * request to the panel. The first suite runs one test body over a table of bad answers: each row
 * scripts the server and names the fetch state it must end in. The other tests use a good advert
 * and check when it is shown, how long it stays away after a show, what a click opens and how many
 * requests go out. Routes are set before the boot that names them, because that boot starts the
 * fetch. RunUntilFetchEnds returns at once when nothing is loading, so the checks after it prove
 * that a fetch took place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CrosspromoFixture.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "framework/HelperManager.h"
#include "platform/net/HttpRequest.h"
#include "ui/UIManager.h"

namespace vel {
namespace {

using F = AdManager::CROSSPROMO_FETCH;

// One row of the table. The name becomes the suffix of the test's name, so it must be unique and
// made of letters and digits only.
struct BadAnswer {
  const char* name;
  std::function<void(test::LoopbackHttpServer&)> serve;  // answers for /bad/ads/ and what it points at
  // FAILED is for a transfer, a parse or a picture that breaks. NOTHING_TO_SHOW is for an answer
  // that arrives but holds no advert: an empty body, an array, or an object without "url".
  F state;
};

// Builds an otherwise good answer whose picture is a path on this server, so a row can break the
// picture alone. Nothing is escaped, so the path must not hold a quote or a backslash.
std::string AdPointingAt(const test::LoopbackHttpServer& server, const std::string& image) {
  return R"({"ad":")" + server.Url(image) + R"(","url":"com.example.other"})";
}

class CrosspromoBadAnswerTest : public test::CrosspromoFixture,
                                public ::testing::WithParamInterface<BadAnswer> {};

// Every bad answer empties the advert or leaves it without a picture, shows
// nothing, leaves no request open and never holds a frame up.
TEST_P(CrosspromoBadAnswerTest, ShowsNothingAndKeepsTheFramesComing) {
  // Uses up the first start, on which even a good advert stays hidden. Without it the hidden panel
  // below would prove nothing about the answer.
  Boot();
  GetParam().serve(server);
  BootWithService("/bad/ads/");
  // A stalled row can end only through the fetch's own timeout, so that must come within these 25
  // seconds of real time. The assert stops here because the checks below mean nothing while a
  // fetch is running.
  ASSERT_TRUE(RunUntilFetchEnds(25)) << "the fetch did not end";
  EXPECT_EQ(Name(GetParam().state), Name(AdManager::Instance().CrosspromoFetchState()));
  EXPECT_FALSE(AdManager::Instance().IsCrosspromoAdAvailable());
  EXPECT_FALSE(AdManager::Instance().GetCrosspromoAd().image);
  EXPECT_FALSE(AdManager::Instance().managerStates[1]);
  // Gives a late show ten more frames to happen before the panel is checked.
  Frames(10);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(Panel().image);
  EXPECT_EQ(0, analytics->Count("Crosspromo_Ad_Show"));
  EXPECT_EQ(0u, HttpRequest::OpenCount());
  // A stalled or slow answer costs no frame its time: the longest frame stays far below the timeouts.
  EXPECT_LT(longestFrame, 1.0);
}

// The rows go from the service's answer through its redirects to the picture. The last lambda
// turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Answers, CrosspromoBadAnswerTest,
    ::testing::Values(
        BadAnswer{"ServiceStalls", [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Stalled()); },
                  F::FAILED},
        BadAnswer{"ServiceNotFound", [](auto&) {}, F::FAILED},
        BadAnswer{"ServiceBodyPastTheCap",
                  [](auto& s) {
                    // 64 * 1024 + 1 is 65,537 bytes, the smallest body that goes past a cap of 64
                    // KiB.
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(std::string(64 * 1024 + 1, ' ')));
                  },
                  F::FAILED},
        BadAnswer{"ServiceBodyPastTheCapUndeclared",
                  [](auto& s) {
                    // With no length declared, the excess can be noticed only while the body
                    // arrives. 200 KiB is more than three times the cap.
                    s.Set("/bad/ads/", test::LoopbackHttpServer::OkUnsized(std::string(200 * 1024, ' ')));
                  },
                  F::FAILED},
        BadAnswer{"InvalidJson",
                  [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(R"({"ad": "x", "url": )")); },
                  F::FAILED},
        BadAnswer{"DeepJson",
                  [](auto& s) {
                    // The JSON is well formed and has both fields, so only the 5,000 nested arrays
                    // can make it fail.
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(R"({"ad":"a","url":"b","x":)" +
                                                                    std::string(5000, '[') +
                                                                    std::string(5000, ']') + "}"));
                  },
                  F::FAILED},
        BadAnswer{"EmptyBody", [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Ok("")); },
                  F::NOTHING_TO_SHOW},
        BadAnswer{"NotAnObject",
                  [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(R"(["ad","url"])")); },
                  F::NOTHING_TO_SHOW},
        BadAnswer{
            "NoStoreIdentifier",
            [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(R"({"ad":"https://a/x.png"})")); },
            F::NOTHING_TO_SHOW},
        BadAnswer{"RedirectLoop",
                  [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Redirect("/bad/ads/")); },
                  F::FAILED},
        BadAnswer{"RedirectToHttp",
                  [](auto& s) {
                    // The redirect leads to a complete advert with a real picture. Following it
                    // would end in AVAILABLE, so FAILED shows that the redirect itself was
                    // refused.
                    s.Set("/good/ads/", test::LoopbackHttpServer::Ok(AdPointingAt(s, "/img.png")));
                    s.Set("/img.png", test::LoopbackHttpServer::Ok(test::PngOf(4, 4)));
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Redirect(s.Url("/good/ads/")));
                  },
                  F::FAILED},
        BadAnswer{"ImageNotAnImage",
                  [](auto& s) {
                    // From this row on the service answers well, so the fetch gets as far as the
                    // picture and the picture decides the state.
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(AdPointingAt(s, "/img.png")));
                    s.Set("/img.png", test::LoopbackHttpServer::Ok("<html>no picture</html>"));
                  },
                  F::FAILED},
        BadAnswer{"ImageHugeHeader",
                  [](auto& s) {
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(AdPointingAt(s, "/img.png")));
                    // At four bytes a pixel, 20,000 by 20,000 would take 1.6 GB, so this row
                    // guards against believing the size in the header.
                    s.Set("/img.png", test::LoopbackHttpServer::Ok(test::PngHeaderClaiming(20000, 20000)));
                  },
                  F::FAILED},
        BadAnswer{"ImagePastTheCap",
                  [](auto& s) {
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(AdPointingAt(s, "/img.png")));
                    // The front part is a valid 4 by 4 PNG, so it is the 2 MiB of padding behind
                    // it that makes the fetch fail.
                    s.Set("/img.png", test::LoopbackHttpServer::Ok(test::PngOf(4, 4) +
                                                                   std::string(2 * 1024 * 1024, '\0')));
                  },
                  F::FAILED},
        BadAnswer{
            "ImageNotFound",
            [](auto& s) { s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(AdPointingAt(s, "/img.png"))); },
            F::FAILED},
        BadAnswer{"ImageOverPlainHttpElsewhere",
                  [](auto& s) {
                    // The picture is on another host over plain http, so this server needs no
                    // route for it.
                    s.Set("/bad/ads/", test::LoopbackHttpServer::Ok(
                                           R"({"ad":"http://ads.example/x.png","url":"com.example.other"})"));
                  },
                  F::FAILED}),
    [](const auto& param) { return std::string(param.param.name); });

class CrosspromoFetchTest : public test::CrosspromoFixture {};

// Both boots use the same service, so the number of starts is the only difference between a hidden
// and a shown panel.
TEST_F(CrosspromoFetchTest, AFirstStartPlacesTheAdvertButShowsItOnlyFromTheSecondStart) {
  SetGoodService("/good/ads/", "/img/good.png");
  BootWithService("/good/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(10));
  EXPECT_EQ(F::AVAILABLE, AdManager::Instance().CrosspromoFetchState());
  // ElementsAre is strict about count and order: the service is asked once, and the picture is
  // fetched once after it.
  EXPECT_THAT(
      server.Requests(),
      ::testing::ElementsAre("/good/ads/?id=com.vellorin.courier&w=540&h=960&p=2&v=2", "/img/good.png"));
  // Asserted because the next line reads through the pointer. The width of 40 comes from the
  // picture that SetGoodService makes.
  ASSERT_TRUE(Panel().image);
  EXPECT_EQ(40, Panel().image->width);
  EXPECT_TRUE(Sprites::Find(CrosspromoPanel::IMAGE_SPRITE));
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(0, analytics->Count("Crosspromo_Ad_Show"));

  BootWithService("/good/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(10));
  EXPECT_TRUE(Panel().IsShown());
  // Asserted because back() on an empty list is undefined. It also relies on the show being the
  // last event sent.
  ASSERT_EQ(1, analytics->Count("Crosspromo_Ad_Show"));
  const auto& shown = analytics->sent.back();
  EXPECT_EQ((std::map<std::string, std::string>{{"Ad", server.Url("/img/good.png")}, {"Url", PROMOTED_APP}}),
            shown.parameters);
  EXPECT_EQ(HelperManager::UnixTimeNow(), DataManager::Instance().GetPreviousCrosspromoAdTime());
}

TEST_F(CrosspromoFetchTest, TheKeptAdvertShowsAgainOnlyAfter240Seconds) {
  SetGoodService("/good/ads/", "/img/good.png");
  Boot();
  BootWithService("/good/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(10));
  ASSERT_EQ(1, analytics->Count("Crosspromo_Ad_Show"));
  Panel().CloseClicked();
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_EQ(1, analytics->Count("Crosspromo_Ad_Close"));

  // 239 seconds after the show is one short of the gap, and one more makes 240, which is already
  // enough. No frame runs in between, so only these calls move the device's clock.
  device->AdvanceClock(239);
  AdManager::Instance().OnMainMenuLoaded();
  EXPECT_FALSE(Panel().IsShown());
  device->AdvanceClock(1);
  AdManager::Instance().OnMainMenuLoaded();
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_EQ(2, analytics->Count("Crosspromo_Ad_Show"));
  // The advert was kept: no second fetch.
  EXPECT_EQ(2u, server.Requests().size());
}

TEST_F(CrosspromoFetchTest, TheAdvertOpensTheStorePageOfAValidIdentifierOnly) {
  SetGoodService("/good/ads/", "/img/good.png");
  // The picture is the good one, so this advert loads like the other and only its identifier, with
  // spaces and a semicolon, is bad.
  server.Set("/odd/ads/", test::LoopbackHttpServer::Ok(R"({"ad":")" + server.Url("/img/good.png") +
                                                       R"(","url":"x; rm -rf ~"})"));
  Boot();
  BootWithService("/good/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(10));
  Panel().AdClicked();
  EXPECT_EQ(std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.other"},
            opened);
  EXPECT_EQ(1, analytics->Count("Crosspromo_Ad_Clicked"));
  EXPECT_TRUE(Panel().IsShown()) << "the panel stays open";

  // Forgets the address opened above, so that an empty list proves the second click opened
  // nothing.
  opened.clear();
  BootWithService("/odd/ads/");
  ASSERT_TRUE(RunUntilFetchEnds(10));
  Panel().AdClicked();
  EXPECT_TRUE(opened.empty());
}

TEST_F(CrosspromoFetchTest, OneFetchAtATimeAndNoneWithoutAService) {
  Boot();
  EXPECT_EQ(F::NONE, AdManager::Instance().CrosspromoFetchState());
  // The settings name no service, so asking for an advert opens no request.
  AdManager::Instance().CacheCrosspromoAd();
  EXPECT_EQ(0u, HttpRequest::OpenCount());

  server.Set("/slow/ads/", test::LoopbackHttpServer::Stalled());
  BootWithService("/slow/ads/");
  // These frames let the request reach the server. The two calls that follow find the fetch still
  // loading and must not start another.
  Frames(30);
  AdManager::Instance().CacheCrosspromoAd();
  AdManager::Instance().CacheCrosspromoAd();
  Frames(30);
  EXPECT_EQ(1u, server.Requests().size());
  EXPECT_EQ(1u, HttpRequest::OpenCount());
  // A game that ends with the request open drops it at once.
  game.reset();
  EXPECT_EQ(0u, HttpRequest::OpenCount());
}

TEST_F(CrosspromoFetchTest, AnAdvertArrivingDuringARunStaysCachedUnshown) {
  SetGoodService("/good/ads/", "/img/good.png");
  Boot();
  BootWithService("/good/ads/");
  // Set after the boot and before the fetch ends, so the advert arrives in the middle of a run.
  // The boots are those of a test where the panel does show, so the game state alone holds it
  // back.
  GameState::Set(GAMESTATE::PLAYING);
  ASSERT_TRUE(RunUntilFetchEnds(10));
  EXPECT_TRUE(AdManager::Instance().IsCrosspromoAdAvailable());
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_TRUE(Panel().image);
}

}  // namespace
}  // namespace vel
