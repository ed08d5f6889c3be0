/*
 * Asks the desktop's settings portal over D-Bus whether interface animations are enabled, and
 * gives no value when the answer cannot be had in time. The overload without parameters finds the
 * session bus address; the other connects, calls AskPortal and closes the connection. Both
 * asynchronous steps go through one Waiter, whose private main context receives their callbacks
 * and whose deadline covers them together. The context must be in place before a step starts, and
 * a step must be waited for before the next begins.
 */
#include "platform/os/DesktopMotionHint.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

namespace vel {

namespace {

constexpr int SESSION_WAIT_MILLISECONDS = 250;

// One asynchronous step on a context of our own, waited for until a deadline:
// a bus that takes a connection but never answers cannot hold the start-up.
class Waiter {
 public:
  // GIO delivers a step's callback to the context that was the thread's default when the step
  // began, so this one is pushed first.
  explicit Waiter(gint64 deadline) : deadline(deadline), context(g_main_context_new()) {
    g_main_context_push_thread_default(context);
    cancellable = g_cancellable_new();
  }
  ~Waiter() {
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(context);
    // Callbacks of a cancelled step may still be queued here.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_unref(context);
  }
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;

  GCancellable* Cancellable() const { return cancellable; }
  static void Done(GObject*, GAsyncResult* result, gpointer self) {
    // The callback's result is only lent to it, so a reference is taken to keep it for Wait.
    static_cast<Waiter*>(self)->result = G_ASYNC_RESULT(g_object_ref(result));
  }
  // The finished step's result (owned by the caller), or null once the deadline passed.
  GAsyncResult* Wait() {
    while (!result) {
      const gint64 left = deadline - g_get_monotonic_time();
      if (left <= 0) {
        // Cancelling still brings the callback, which writes to this Waiter, so Wait stays until
        // it has come. A result that arrives now is dropped even if the step succeeded.
        g_cancellable_cancel(cancellable);
        while (!result) g_main_context_iteration(context, TRUE);
        g_object_unref(result);
        result = nullptr;
        return nullptr;
      }
      // Wakes the blocking iteration below at the deadline. Microseconds are rounded up: 2500 left
      // gives 3 ms, and 400 gives 1 rather than 0, which would spin.
      GSource* tick = g_timeout_source_new(static_cast<guint>(left / 1000 + 1));
      g_source_set_callback(
          tick, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
      g_source_attach(tick, context);
      g_main_context_iteration(context, TRUE);
      g_source_destroy(tick);
      g_source_unref(tick);
    }
    GAsyncResult* finished = result;
    // Cleared so that the same Waiter can serve the next step.
    result = nullptr;
    return finished;
  }

 private:
  gint64 deadline;
  GMainContext* context;
  GCancellable* cancellable = nullptr;
  GAsyncResult* result = nullptr;
};

// The portal answers a variant holding the value; older portals wrap it once more.
std::optional<bool> BooleanInside(GVariant* value) {
  // A reference of its own lets the loop release each layer the same way, leaving the caller's
  // value alone.
  GVariant* inner = g_variant_ref(value);
  while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
    GVariant* next = g_variant_get_variant(inner);
    g_variant_unref(inner);
    inner = next;
  }
  std::optional<bool> answer;
  // A value of another type leaves the answer empty instead of being read as false.
  if (g_variant_is_of_type(inner, G_VARIANT_TYPE_BOOLEAN)) answer = g_variant_get_boolean(inner) != FALSE;
  g_variant_unref(inner);
  return answer;
}

std::optional<bool> AskPortal(GDBusConnection* bus, Waiter& waiter, int waitMilliseconds) {
  g_dbus_connection_call(bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                         "org.freedesktop.portal.Settings", "Read",
                         g_variant_new("(ss)", "org.gnome.desktop.interface", "enable-animations"),
                         G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, waitMilliseconds,
                         waiter.Cancellable(), &Waiter::Done, &waiter);
  GAsyncResult* called = waiter.Wait();
  if (!called) return std::nullopt;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(bus, called, &error);
  g_object_unref(called);
  if (!reply) {
    g_clear_error(&error);
    return std::nullopt;
  }
  // The call demanded a (v) reply, so child 0 is there to read.
  GVariant* value = g_variant_get_child_value(reply, 0);
  const std::optional<bool> answer = BooleanInside(value);
  g_variant_unref(value);
  g_variant_unref(reply);
  return answer;
}

}  // namespace

std::optional<bool> ReadDesktopAnimationsEnabled(const std::string& busAddress, int waitMilliseconds) {
  if (busAddress.empty() || waitMilliseconds <= 0) return std::nullopt;
  // Monotonic time counts in microseconds: a wait of 250 gives a deadline 250000 ahead.
  Waiter waiter(g_get_monotonic_time() + static_cast<gint64>(waitMilliseconds) * 1000);
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  g_dbus_connection_new_for_address(busAddress.c_str(), flags, nullptr, waiter.Cancellable(), &Waiter::Done,
                                    &waiter);
  GAsyncResult* connected = waiter.Wait();
  if (!connected) return std::nullopt;
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_finish(connected, &error);
  g_object_unref(connected);
  if (!bus) {
    g_clear_error(&error);
    return std::nullopt;
  }
  const std::optional<bool> answer = AskPortal(bus, waiter, waitMilliseconds);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return answer;
}

std::optional<bool> ReadDesktopAnimationsEnabled() {
  // Only a bus that is already there: GLib's own lookup would fall back to
  // launching one for the X display.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
    return ReadDesktopAnimationsEnabled(address, SESSION_WAIT_MILLISECONDS);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An unset, empty or relative directory gives no answer.
  if (!runtime || *runtime != '/') return std::nullopt;
  const std::string socket = std::string(runtime) + "/bus";
  if (!std::filesystem::exists(socket)) return std::nullopt;
  return ReadDesktopAnimationsEnabled("unix:path=" + socket, SESSION_WAIT_MILLISECONDS);
}

}  // namespace vel
