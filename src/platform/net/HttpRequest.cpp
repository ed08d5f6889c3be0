/*
 * Fetches web addresses with libcurl without blocking the caller. The constructor checks the
 * address, configures an easy handle and adds it to the one shared multi handle; PollAll then
 * moves the transfers on, OnData gathers the body, and Finish records the outcome. Each easy
 * handle carries a pointer to its request, which is how PollAll finds the object to finish. The
 * handle stays attached after the transfer ends, until the destructor removes it.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include "platform/net/UrlPolicy.h"

namespace vel {

namespace {

// The one multi handle; libcurl is set up with the first request and put away at exit.
class Transfers {
 public:
  static Transfers& Get() {
    static Transfers transfers;
    return transfers;
  }
  CURLM* Multi() const { return multi; }
  // Requests added to the multi handle and not yet finished: PollAll takes one off when it ends,
  // the destructor when it is dropped before that.
  std::size_t open = 0;

 private:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Transfers() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
  CURLM* multi = nullptr;
};

}  // namespace

HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits)
    : maxBodyBytes(limits.maxBodyBytes) {
  if (Status fetchable = IsFetchableUrl(url); !fetchable.Ok()) {
    Finish("refused " + url + ": " + fetchable.Reason());
    return;
  }
  Transfers& transfers = Transfers::Get();
  CURL* handle = curl_easy_init();
  if (!handle) {
    Finish("cannot start a request");
    return;
  }
  easy = handle;
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  // libcurl writes here during the transfer, so the buffer is a member and lives as long as the
  // handle.
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  // A declared length past the limit fails before any of the body arrives.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
  // Loopback test servers are reached directly, whatever proxy the desktop sets.
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Vellorin");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpRequest::OnData);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(transfers.Multi(), handle) != CURLM_OK) {
    curl_easy_cleanup(handle);
    // Null tells the destructor that there is no handle left to remove or free and no count to
    // take back.
    easy = nullptr;
    Finish("cannot start a request");
    return;
  }
  ++transfers.open;
}

HttpRequest::~HttpRequest() {
  if (!easy) return;
  Transfers& transfers = Transfers::Get();
  curl_multi_remove_handle(transfers.Multi(), easy);
  curl_easy_cleanup(easy);
  if (!done) --transfers.open;
}

std::size_t HttpRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
  auto& request = *static_cast<HttpRequest*>(self);
  const std::size_t bytes = size * count;
  // Checked before appending, which also covers answers with no declared length: with a limit of
  // 100 and 90 bytes held, a piece of 20 is refused whole.
  if (request.body.size() + bytes > request.maxBodyBytes) {
    request.bodyTooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  request.body.insert(request.body.end(), data, data + bytes);
  return bytes;
}

void HttpRequest::Finish(std::string why) {
  done = true;
  error = std::move(why);
  // A failed request keeps no part of the body that had already arrived.
  if (!error.empty()) body.clear();
}

void HttpRequest::PollAll() {
  Transfers& transfers = Transfers::Get();
  if (transfers.open == 0) return;
  int running = 0;
  curl_multi_perform(transfers.Multi(), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers.Multi(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    const CURLcode result = message->data.result;
    --transfers.open;
    if (result == CURLE_OK) {
      request->Finish({});
    } else if (request->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      request->Finish("the answer is larger than " + std::to_string(request->maxBodyBytes) + " bytes");
    } else {
      // The buffer may have stayed empty, and then libcurl's general text for the result code is
      // used.
      request->Finish(request->curlError[0] ? request->curlError : curl_easy_strerror(result));
    }
  }
}

std::size_t HttpRequest::OpenCount() { return Transfers::Get().open; }

}  // namespace vel
