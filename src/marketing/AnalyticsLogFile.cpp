#include "marketing/AnalyticsLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace vel {

Result<std::unique_ptr<AnalyticsLogFile>> AnalyticsLogFile::Open(const std::string& path) {
  // Non-blocking, so opening a FIFO with no reader returns instead of waiting.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return Fail("cannot open the analytics log " + path + ": " + std::strerror(errno));
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Fail("the analytics log " + path + " is not a regular file");
  }
  fcntl(fd, F_SETFL, O_APPEND);
  return std::unique_ptr<AnalyticsLogFile>(new AnalyticsLogFile(fd));
}

AnalyticsLogFile::~AnalyticsLogFile() { close(descriptor); }

void AnalyticsLogFile::Send(double unixSeconds, std::string_view eventName,
                            const std::map<std::string, std::string>& parameters) {
  nlohmann::ordered_json line;
  line["time"] = std::round(unixSeconds * 1000.0) / 1000.0;
  line["name"] = eventName;
  line["parameters"] = parameters;
  // Texts from outside (an advert's addresses) may hold bytes that are not
  // UTF-8; they are written replaced rather than dropping the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A full disk loses the event, never the game.
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace vel
