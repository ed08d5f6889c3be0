/*
 * Decides whether an address may be fetched, with libcurl's URL parser taking it apart.
 * IsFetchableUrl tests length, syntax and host first, then the scheme; a Status without a reason
 * means yes, and a refusal carries its reason.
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

// Null when the part cannot be had; otherwise the text is libcurl's and is freed through
// curl_free.
UrlPart Part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return nullptr;
  return UrlPart(text);
}

bool IsLoopbackHost(const std::string& host) {
  // libcurl gives an IPv6 host with its brackets.
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

Status IsFetchableUrl(const std::string& url) {
  if (url.size() > MAX_URL)
    return Fail("the address is longer than " + std::to_string(MAX_URL) + " characters");
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  // Only absolute addresses with their scheme written out; no guessing.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return Fail("not a valid address");
  const UrlPart scheme = Part(parsed.get(), CURLUPART_SCHEME);
  const UrlPart host = Part(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || !*host) return Fail("the address has no host");
  const std::string schemeText = scheme.get();
  if (schemeText == "https") return {};
  if (schemeText == "http" && IsLoopbackHost(host.get())) return {};
  return Fail(schemeText == "http" ? "plain http is refused for a host other than this machine"
                                   : "the scheme " + schemeText + " is refused");
}

}  // namespace vel
