#include "platform/os/DesktopOpen.h"

#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace vel {

namespace {

// A portal that does not answer within this long is taken as absent.
constexpr int PORTAL_TIMEOUT_MS = 2000;
// xdg-open that finds no way to open an address says so by its exit status
// within moments; one still running after this long has handed the address to
// a program that stays in front (a browser in a terminal, say) and is taken as
// having opened it.
constexpr auto XDG_OPEN_VERDICT = std::chrono::milliseconds(1000);
constexpr auto XDG_OPEN_LOOK = std::chrono::milliseconds(10);

bool OpenThroughPortal(const std::string& uri) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return false;
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
      "org.freedesktop.portal.OpenURI", "OpenURI", g_variant_new("(ssa{sv})", "", uri.c_str(), &options),
      G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, PORTAL_TIMEOUT_MS, nullptr, &error);
  g_clear_error(&error);
  if (reply) g_variant_unref(reply);
  g_object_unref(bus);
  return reply != nullptr;
}

// Programs started earlier are reaped as they finish, so none lingers as a zombie.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> started;
  return started;
}

bool SpawnXdgOpen(const std::string& uri) {
  std::erase_if(Started(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(uri.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + XDG_OPEN_VERDICT;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(XDG_OPEN_LOOK);
  }
  Started().push_back(pid);
  return true;
}

}  // namespace

bool OpenOnDesktop(const std::string& uri) { return OpenThroughPortal(uri) || SpawnXdgOpen(uri); }

}  // namespace vel
