#include "platform/os/DesktopMotionWatch.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace vel {
namespace {

// Long enough for a private bus to carry anything; only waits that expect nothing wait it out.
constexpr auto QUIET = std::chrono::milliseconds(300);
constexpr auto PATIENCE = std::chrono::seconds(10);

// A bus of the test's own: a dbus-daemon started for it, gone with it.
class PrivateBus {
 public:
  PrivateBus() {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
      _exit(127);
    }
    close(out[1]);
    char line[512] = {};
    FILE* reading = fdopen(out[0], "r");
    if (reading && std::fgets(line, sizeof line, reading)) address = line;
    if (reading) std::fclose(reading);
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
  }
  ~PrivateBus() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  std::string address;

 private:
  pid_t pid = -1;
};

// How the stand-in portal answers Read.
enum class Answer { ON, OFF, OFF_WRAPPED_TWICE, A_STRING, NOT_FOUND, NEVER };

constexpr const char* SETTINGS_XML =
    "<node><interface name='org.freedesktop.portal.Settings'>"
    "<method name='Read'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='v' direction='out'/></method></interface></node>";

// The desktop's settings portal, played on its own thread and main loop on a
// private bus: it owns the portal's name and answers as it is told.
class StandInPortal {
 public:
  StandInPortal(const std::string& address, Answer answer) : answer(answer) {
    std::promise<bool> ready;
    std::future<bool> started = ready.get_future();
    thread = std::thread([this, address, &ready] { Serve(address, ready); });
    up = started.get();
  }
  ~StandInPortal() {
    if (loop) {
      g_main_context_invoke(
          context,
          [](gpointer l) {
            g_main_loop_quit(static_cast<GMainLoop*>(l));
            return G_SOURCE_REMOVE;
          },
          loop);
    }
    thread.join();
  }
  StandInPortal(const StandInPortal&) = delete;
  StandInPortal& operator=(const StandInPortal&) = delete;
  bool up = false;
  std::atomic<int> reads{0};
  std::string askedNamespace, askedKey;

  // Tells the bus a setting changed, as the portal does; value is taken.
  void Emit(const char* space, const char* key, GVariant* value) const {
    g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/portal/desktop",
                                  "org.freedesktop.portal.Settings", "SettingChanged",
                                  g_variant_new("(ssv)", space, key, value), nullptr);
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }

 private:
  void Serve(const std::string& address, std::promise<bool>& ready) {
    context = g_main_context_new();
    g_main_context_push_thread_default(context);
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    bus = g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(SETTINGS_XML, nullptr);
    static const GDBusInterfaceVTable vtable{&StandInPortal::OnCall, nullptr, nullptr, {}};
    bool owned = false;
    if (bus && node &&
        g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop", node->interfaces[0],
                                          &vtable, this, nullptr, nullptr) > 0) {
      GVariant* reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
          g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), G_VARIANT_TYPE("(u)"),
          G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      if (reply) {
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        owned = result == 1;  // the primary owner
        g_variant_unref(reply);
      }
    }
    if (owned) loop = g_main_loop_new(context, FALSE);
    ready.set_value(owned);
    if (loop) g_main_loop_run(loop);
    if (held) g_object_unref(held);
    if (loop) g_main_loop_unref(loop);
    if (node) g_dbus_node_info_unref(node);
    if (bus) {
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto& portal = *static_cast<StandInPortal*>(self);
    const gchar *space = nullptr, *key = nullptr;
    g_variant_get(parameters, "(&s&s)", &space, &key);
    portal.askedNamespace = space;
    portal.askedKey = key;
    ++portal.reads;
    switch (portal.answer) {
      case Answer::ON:
      case Answer::OFF:
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(v)", g_variant_new_boolean(portal.answer == Answer::ON)));
        break;
      case Answer::OFF_WRAPPED_TWICE:
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(v)", g_variant_new_variant(g_variant_new_boolean(FALSE))));
        break;
      case Answer::A_STRING:
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", g_variant_new_string("no")));
        break;
      case Answer::NOT_FOUND:
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                                   "Requested setting not found");
        break;
      case Answer::NEVER:
        // Kept unanswered until the portal goes.
        portal.held = G_OBJECT(g_object_ref(invocation));
        break;
    }
  }

  Answer answer;
  GDBusConnection* bus = nullptr;
  std::thread thread;
  GMainContext* context = nullptr;
  GMainLoop* loop = nullptr;
  GObject* held = nullptr;
};

// Asks the watch until it says what is expected or patience runs out; what it said last.
std::optional<bool> AwaitHint(const DesktopMotionWatch& watch, std::optional<bool> expected,
                              std::chrono::milliseconds patience = PATIENCE) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (watch.AnimationsEnabled() != expected && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return watch.AnimationsEnabled();
}

// Another program on the bus, saying the same thing as the portal.
void EmitAsSomeoneElse(const std::string& address, GVariant* value) {
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* other =
      g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, other);
  g_dbus_connection_emit_signal(
      other, nullptr, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged",
      g_variant_new("(ssv)", "org.gnome.desktop.interface", "enable-animations", value), nullptr);
  g_dbus_connection_flush_sync(other, nullptr, nullptr);
  g_dbus_connection_close_sync(other, nullptr, nullptr);
  g_object_unref(other);
}

// A socket that takes connections and never says a word, as a hung bus does.
class SilentSocket {
 public:
  SilentSocket() {
    path = std::filesystem::temp_directory_path() / ("vellorin-silent-bus-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    std::snprintf(place.sun_path, sizeof place.sun_path, "%s", path.c_str());
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
        ::listen(listening, 4) != 0)
      path.clear();
  }
  ~SilentSocket() {
    if (listening >= 0) ::close(listening);
    if (!path.empty()) std::filesystem::remove(path);
  }
  SilentSocket(const SilentSocket&) = delete;
  SilentSocket& operator=(const SilentSocket&) = delete;
  std::filesystem::path path;  // empty when it could not listen

 private:
  int listening = -1;
};

// No bus, an address that leads nowhere, a bus that never answers and a bus
// without the portal all give no hint, quietly, and none holds up the end.
TEST(DesktopMotionWatchTest, WithoutABusOrAPortalThereIsNoHint) {
  EXPECT_EQ(std::nullopt, DesktopMotionWatch("").AnimationsEnabled());
  EXPECT_EQ(std::nullopt, AwaitHint(DesktopMotionWatch("unix:path=/nonexistent/vellorin-bus"), true, QUIET));
  SilentSocket silent;
  ASSERT_FALSE(silent.path.empty());
  std::chrono::steady_clock::time_point ending;
  {
    DesktopMotionWatch watch("unix:path=" + silent.path.string());
    EXPECT_EQ(std::nullopt, AwaitHint(watch, true, QUIET));
    ending = std::chrono::steady_clock::now();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - ending, PATIENCE) << "the watch hung at its end";
  PrivateBus bus;
  if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is not installed here";
  EXPECT_EQ(std::nullopt, AwaitHint(DesktopMotionWatch(bus.address), true, QUIET));
}

// The portal's answers, as a desktop gives them: a boolean (older portals wrap
// it in a second variant), an error for a setting it does not know, something
// else than a boolean, or nothing at all, which leaves the game as it is and
// does not hold up its end.
TEST(DesktopMotionWatchTest, ThePortalsAnswerIsTheHint) {
  struct Case {
    const char* name;
    Answer answer;
    std::optional<bool> hint;
  };
  PrivateBus bus;
  if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is not installed here";
  for (const Case& c : {Case{"animations on", Answer::ON, true}, Case{"animations off", Answer::OFF, false},
                        Case{"off, wrapped twice", Answer::OFF_WRAPPED_TWICE, false},
                        Case{"a string", Answer::A_STRING, std::nullopt},
                        Case{"no such setting", Answer::NOT_FOUND, std::nullopt},
                        Case{"no answer", Answer::NEVER, std::nullopt}}) {
    SCOPED_TRACE(c.name);
    StandInPortal portal(bus.address, c.answer);
    ASSERT_TRUE(portal.up);
    std::chrono::steady_clock::time_point ending;
    {
      DesktopMotionWatch watch(bus.address);
      while (portal.reads == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_EQ(c.hint, AwaitHint(watch, c.hint ? c.hint : true, c.hint ? PATIENCE : QUIET));
      EXPECT_EQ("org.gnome.desktop.interface", portal.askedNamespace);
      EXPECT_EQ("enable-animations", portal.askedKey);
      ending = std::chrono::steady_clock::now();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - ending, PATIENCE) << "the watch hung at its end";
  }
}

// While the game runs, the portal's word that the switch moved is taken at
// once, whatever the first read said or whether it was answered at all; other
// settings, other namespaces and other senders on the bus are not the portal's
// word on it.
TEST(DesktopMotionWatchTest, AChangeOnTheDesktopIsFollowed) {
  PrivateBus bus;
  if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is not installed here";
  {
    StandInPortal portal(bus.address, Answer::ON);
    ASSERT_TRUE(portal.up);
    DesktopMotionWatch watch(bus.address);
    ASSERT_EQ(true, AwaitHint(watch, true));
    portal.Emit("org.gnome.desktop.interface", "enable-animations", g_variant_new_boolean(FALSE));
    EXPECT_EQ(false, AwaitHint(watch, false));
    portal.Emit("org.gnome.desktop.interface", "enable-animations",
                g_variant_new_variant(g_variant_new_boolean(TRUE)));
    EXPECT_EQ(true, AwaitHint(watch, true));

    portal.Emit("org.gnome.desktop.interface", "gtk-theme", g_variant_new_boolean(FALSE));
    portal.Emit("org.gnome.desktop.a11y", "enable-animations", g_variant_new_boolean(FALSE));
    portal.Emit("org.gnome.desktop.interface", "enable-animations", g_variant_new_string("off"));
    EmitAsSomeoneElse(bus.address, g_variant_new_boolean(FALSE));
    EXPECT_EQ(true, AwaitHint(watch, false, QUIET));
  }
  StandInPortal silent(bus.address, Answer::NEVER);
  ASSERT_TRUE(silent.up);
  DesktopMotionWatch watch(bus.address);
  while (silent.reads == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  silent.Emit("org.gnome.desktop.interface", "enable-animations", g_variant_new_boolean(FALSE));
  EXPECT_EQ(false, AwaitHint(watch, false));
}

}  // namespace
}  // namespace vel
