#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vel::test {

// A plain HTTP server on 127.0.0.1 for the game's requests, run on a thread of
// its own. Each path answers as set; a path with no answer set gets 404.
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    bool sendLength = true;            // without it the body ends with the connection
    bool stall = false;                // accept, then never answer
  };

  static Answer Ok(std::string body) {
    struct Answer answer;
    answer.body = std::move(body);
    return answer;
  }
  // The body ends when the connection closes; no length is announced.
  static Answer OkUnsized(std::string body) {
    struct Answer answer = Ok(std::move(body));
    answer.sendLength = false;
    return answer;
  }
  static Answer Redirect(const std::string& location) {
    struct Answer answer;
    answer.status = 302;
    answer.headers = {"Location: " + location};
    return answer;
  }
  static Answer Stalled() {
    struct Answer answer;
    answer.stall = true;
    return answer;
  }

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Set(const std::string& path, Answer answer);
  // "http://127.0.0.1:PORT" followed by path.
  std::string Url(const std::string& path) const;
  // The request targets received so far, query included.
  std::vector<std::string> Requests() const;

 private:
  void Serve();
  void Answer(int connection);

  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  std::map<std::string, struct Answer> answers;
  std::vector<std::string> requests;
  std::vector<int> stalled;
  std::thread thread;
};

// Small pictures for the answers: a real PNG, and a PNG whose header claims a size.
std::string PngOf(int width, int height);
std::string PngHeaderClaiming(int width, int height);

}  // namespace vel::test
