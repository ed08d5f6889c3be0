#pragma once
#include <chrono>
#include <string>

#include "../support/BootedGame.h"
#include "../support/LoopbackHttpServer.h"
#include "marketing/AdManager.h"
#include "marketing/CrosspromoPanel.h"

namespace vel::test {

// The game against a loopback cross-promotion service. The first start never
// shows an advert, so tests that look for the panel start the game twice.
class CrosspromoFixture : public BootedGame {
 protected:
  static constexpr const char* PROMOTED_APP = "com.example.other";

  // A service at base that promotes PROMOTED_APP with a picture at image.
  void SetGoodService(const std::string& base, const std::string& image) {
    server.Set(base, test::LoopbackHttpServer::Ok(R"({"ad":")" + server.Url(image) + R"(","url":")" +
                                                  PROMOTED_APP + R"("})"));
    server.Set(image, test::LoopbackHttpServer::Ok(PngOf(40, 20)));
  }

  void BootWithService(const std::string& base) {
    GameSettings settings;
    settings.crosspromoUrl = server.Url(base);
    Boot(settings);
  }

  // Runs frames until the fetch has ended; false when it has not after the
  // seconds of real time. Notes the longest single frame.
  bool RunUntilFetchEnds(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (!Fetching()) return true;
      const auto start = Clock::now();
      game->Frame();
      longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return !Fetching();
  }

  static bool Fetching() {
    const auto state = AdManager::Instance().CrosspromoFetchState();
    return state == AdManager::CROSSPROMO_FETCH::LOADING_AD ||
           state == AdManager::CROSSPROMO_FETCH::LOADING_IMAGE;
  }
  static CrosspromoPanel& Panel() { return AdManager::Instance().Panel(); }

  LoopbackHttpServer server;
  double longestFrame = 0;
};

}  // namespace vel::test
