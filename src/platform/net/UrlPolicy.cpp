/*
 * Decides whether an address may be fetched by letting libcurl's URL parser split it and judging
 * the scheme and host it finds. The length is checked first, then that the address parses, then
 * that it has a host, and last the scheme. Each refusal fills the caller's reason; on success the
 * reason is left untouched.
 */
#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace vel {

namespace {

constexpr std::size_t MAX_URL = 2048;

struct UrlPartFree {
  void operator()(char* part) const { curl_free(part); }
};
using UrlPart = std::unique_ptr<char, UrlPartFree>;

UrlPart Part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  // libcurl allocates the text, so it must go back through curl_free, which UrlPart does.
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return nullptr;
  return UrlPart(text);
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool IsFetchableUrl(const std::string& url, std::string& why) {
  if (url.size() > MAX_URL) {
    why = "the address is longer than " + std::to_string(MAX_URL) + " characters";
    return false;
  }
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  // Only absolute addresses with their scheme written out; no guessing.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    why = "not a valid address";
    return false;
  }
  const UrlPart scheme = Part(parsed.get(), CURLUPART_SCHEME);
  const UrlPart host = Part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || !*host) {
    why = "the address has no host";
    return false;
  }
  const std::string schemeText = scheme.get();
  if (schemeText == "https") return true;
  if (schemeText == "http" && IsLoopbackHost(host.get())) return true;
  why = schemeText == "http" ? "plain http is refused for a host other than this machine"
                             : "the scheme " + schemeText + " is refused";
  return false;
}

}  // namespace vel
