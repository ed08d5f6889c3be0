#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vel {

// Bounds of one request; the timeouts and redirects hold for every request.
struct HttpLimits {
  std::size_t maxBodyBytes = 0;
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  long maxRedirects = 3;
};

// One HTTP GET, run by libcurl's multi interface and moved on once per frame
// by PollAll, so no frame ever waits on the network. Only addresses that
// IsFetchableUrl accepts are fetched; certificates are checked, redirects go
// to https only, and a body past the limit ends the request with an error.
// Destroying a request that is still running drops it at once.
class HttpRequest {
 public:
  HttpRequest(const std::string& url, const HttpLimits& limits);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const { return done; }
  // Empty when the request succeeded with a status below 400.
  const std::string& Error() const { return error; }
  const std::vector<std::uint8_t>& Body() const { return body; }
  std::string BodyText() const { return std::string(body.begin(), body.end()); }

  // Moves every open request on without waiting; the engine calls it once a frame.
  static void PollAll();
  static std::size_t OpenCount();

 private:
  static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
  void Finish(std::string why);

  void* easy = nullptr;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  bool done = false;
  std::string error;
  std::vector<std::uint8_t> body;
  char curlError[256] = {};
};

}  // namespace vel
