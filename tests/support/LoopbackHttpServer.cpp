/*
 * Serves canned HTTP answers to local requests from one background thread, a connection at a time.
 * Serve accepts and Answer reads the request, records its target, looks up the path and replies.
 * Tests call Set and Requests from their own thread, so answers and requests are touched only
 * under the mutex. Two helpers at the end build PNG bytes for use as bodies.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stb/stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace vel::test {

namespace {

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

// send may take only part of the bytes, so it is repeated from where the last call stopped.
void SendAll(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // The game may hang up early (a body past its cap); that must not end the tests.
    const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, which lets the system pick a free one; getsockname reads it back for
  // Url.
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener, 16);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  // Started last, because Serve uses the listener at once.
  thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping = true;
  // The thread uses listener and stalled until it is joined, so both are closed only afterwards.
  thread.join();
  for (int connection : stalled) close(connection);
  close(listener);
}

// Replaces an earlier answer for the path. The type is written "struct Answer" because the member
// function Answer hides its plain name.
void LoopbackHttpServer::Set(const std::string& path, struct Answer answer) {
  std::lock_guard lock(mutex);
  answers[path] = std::move(answer);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex);
  return requests;
}

void LoopbackHttpServer::Serve() {
  while (!stopping) {
    pollfd waiting{listener, POLLIN, 0};
    // The 20 ms limit brings the loop back to look at stopping even when nobody connects.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Answer(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string request;
  char buffer[2048];
  // Reads up to the blank line after the headers, giving up at 16384 bytes, after two silent
  // seconds or on a hang-up.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 2000) <= 0) break;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /a?x=1 HTTP/1.1" gives the target "/a?x=1", which is recorded, and the path "/a", which
  // picks the answer.
  const auto start = request.find(' ') + 1, end = request.find(' ', start);
  const std::string target = request.substr(start, end - start);
  const std::string path = target.substr(0, target.find('?'));
  struct Answer answer;
  answer.status = 404;
  {
    std::lock_guard lock(mutex);
    requests.push_back(target);
    // Copied, so the lock is not held while sending.
    if (auto found = answers.find(path); found != answers.end()) answer = found->second;
  }
  if (answer.stall) {
    // Kept open so that the client goes on waiting; the destructor closes it.
    stalled.push_back(connection);
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  for (const std::string& header : answer.headers) head += header + "\r\n";
  if (answer.sendLength) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  SendAll(connection, head + answer.body);
  close(connection);
}

std::string PngOf(int width, int height) {
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height * 4), 200);
  std::string png;
  // The writer may deliver the file in several pieces, so the callback appends.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
      },
      &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

std::string PngHeaderClaiming(int width, int height) {
  std::string png = PngOf(1, 1);
  // The IHDR chunk's width and height follow the signature and the chunk's length and type.
  for (int i = 0; i < 4; ++i) {
    // Big-endian, after 8 signature, 4 length and 4 type bytes: a width of 300 becomes 0, 0, 1, 44
    // at offsets 16 to 19. The image data stays that of one pixel.
    png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
  }
  return png;
}

}  // namespace vel::test
