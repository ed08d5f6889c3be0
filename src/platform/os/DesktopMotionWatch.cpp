/*
 * Follows one desktop setting from a worker thread and leaves the latest answer in an atomic
 * integer for the caller to poll. A non-empty address starts a Worker, whose Run connects and then
 * serves a main loop. Connected subscribes to the change signal and sends the read; the Read and
 * Changed callbacks both pass what they learn to Hear, which stores it. These callbacks run on the
 * worker's own context, so the connection state needs no lock. Destruction cancels, quits the loop
 * and joins, in that order.
 */
#include "platform/os/DesktopMotionWatch.h"

#include <gio/gio.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace vel {

namespace {

constexpr const char* PORTAL = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* SETTINGS = "org.freedesktop.portal.Settings";
constexpr const char* NAMESPACE = "org.gnome.desktop.interface";
constexpr const char* KEY = "enable-animations";

// The answer as one atomic value, so the frame loop reads it without a lock.
enum Heard : int { NOTHING, ANIMATES, STILL };

// The portal sends a variant holding the value; older portals wrap it once more.
std::optional<bool> BooleanInside(GVariant* value) {
  // Takes a reference of its own, so each layer can be dropped once unwrapped while the caller's
  // reference stays untouched.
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

}  // namespace

// Runs a GLib main loop on a context of its own: connects, subscribes to the
// signal, then reads the setting, so no change between the two is missed.
class DesktopMotionWatch::Worker {
 public:
  explicit Worker(std::string address) : address(std::move(address)) {
    context = g_main_context_new();
    loop = g_main_loop_new(context, FALSE);
    cancellable = g_cancellable_new();
    // Started last, because Run uses the context, the loop and the cancellable at once.
    thread = std::thread([this] { Run(); });
  }
  ~Worker() {
    // Makes a connection attempt or portal call still under way finish early, so the join does not
    // wait out a silent portal.
    g_cancellable_cancel(cancellable);
    // The quit is queued on the context, not called from this thread: a quit made before the
    // worker enters g_main_loop_run would be lost, while a queued one runs once the loop starts.
    g_main_context_invoke(
        context,
        [](gpointer l) {
          g_main_loop_quit(static_cast<GMainLoop*>(l));
          return G_SOURCE_REMOVE;
        },
        loop);
    // Run uses the GLib objects to its very end, so they are released only after the join.
    thread.join();
    g_object_unref(cancellable);
    g_main_loop_unref(loop);
    g_main_context_unref(context);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  std::atomic<int> heard{NOTHING};

 private:
  void Run() {
    // GIO delivers results and signals to the context that is the thread's default when an
    // operation starts, so this comes before the connect.
    g_main_context_push_thread_default(context);
    const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                         G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    ++pending;
    g_dbus_connection_new_for_address(address.c_str(), flags, nullptr, cancellable, &Worker::Connected, this);
    g_main_loop_run(loop);
    // Cancelled steps still call back on this context.
    while (pending > 0) g_main_context_iteration(context, TRUE);
    if (bus) {
      if (subscription) g_dbus_connection_signal_unsubscribe(bus, subscription);
      // This connection is the worker's own and not GLib's shared one, so closing it disturbs no
      // other user of the bus.
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    // Dispatches what is still queued, without blocking, while the context is this thread's
    // default.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_pop_thread_default(context);
  }

  void Hear(std::optional<bool> animations) {
    // An empty result keeps the last answer heard.
    if (animations) heard = *animations ? ANIMATES : STILL;
  }

  static void Connected(GObject*, GAsyncResult* result, gpointer self) {
    auto& worker = *static_cast<Worker*>(self);
    // Counted down before the early return, so a failed or cancelled connection also lets Run
    // finish.
    --worker.pending;
    worker.bus = g_dbus_connection_new_for_address_finish(result, nullptr);
    if (!worker.bus) return;
    worker.subscription = g_dbus_connection_signal_subscribe(worker.bus, PORTAL, SETTINGS, "SettingChanged",
                                                             PORTAL_PATH, NAMESPACE, G_DBUS_SIGNAL_FLAGS_NONE,
                                                             &Worker::Changed, self, nullptr);
    ++worker.pending;
    g_dbus_connection_call(worker.bus, PORTAL, PORTAL_PATH, SETTINGS, "Read",
                           g_variant_new("(ss)", NAMESPACE, KEY), G_VARIANT_TYPE("(v)"),
                           G_DBUS_CALL_FLAGS_NONE, -1, worker.cancellable, &Worker::Read, self);
  }

  static void Read(GObject* bus, GAsyncResult* result, gpointer self) {
    auto& worker = *static_cast<Worker*>(self);
    --worker.pending;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    if (!reply) return;
    // A change heard while the read was under way is newer than its answer.
    if (!worker.changedMeanwhile) {
      GVariant* value = g_variant_get_child_value(reply, 0);
      worker.Hear(BooleanInside(value));
      g_variant_unref(value);
    }
    g_variant_unref(reply);
  }

  static void Changed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                      GVariant* parameters, gpointer self) {
    // The type is checked first because g_variant_get requires a value that matches its format.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
    const gchar *space = nullptr, *key = nullptr;
    GVariant* value = nullptr;
    // The "&s" strings are borrowed from parameters, while "v" hands out a new reference, so only
    // value is released below.
    g_variant_get(parameters, "(&s&sv)", &space, &key, &value);
    auto& worker = *static_cast<Worker*>(self);
    if (g_str_equal(space, NAMESPACE) && g_str_equal(key, KEY)) {
      worker.changedMeanwhile = true;
      worker.Hear(BooleanInside(value));
    }
    g_variant_unref(value);
  }

  std::string address;
  GMainContext* context = nullptr;
  GMainLoop* loop = nullptr;
  GCancellable* cancellable = nullptr;
  std::thread thread;
  // Touched on the worker's thread only.
  GDBusConnection* bus = nullptr;
  guint subscription = 0;
  // Asynchronous operations started whose callbacks have not run yet; Run may not return before
  // this is zero, since those callbacks hold a pointer to the worker.
  int pending = 0;
  bool changedMeanwhile = false;
};

DesktopMotionWatch::DesktopMotionWatch(const std::string& busAddress) {
  if (!busAddress.empty()) worker = std::make_unique<Worker>(busAddress);
}

// Defined here because unique_ptr needs the complete Worker type to delete it.
DesktopMotionWatch::~DesktopMotionWatch() = default;

std::optional<bool> DesktopMotionWatch::AnimationsEnabled() const {
  if (!worker) return std::nullopt;
  // Relaxed order is enough, as no other data is read on the strength of this value.
  switch (worker->heard.load(std::memory_order_relaxed)) {
    case ANIMATES:
      return true;
    case STILL:
      return false;
    default:
      return std::nullopt;
  }
}

std::string DesktopMotionWatch::SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A relative runtime folder is ignored. With "/run/user/1000" and an existing socket, the result
  // is "unix:path=/run/user/1000/bus".
  if (!runtime || *runtime != '/') return {};
  const std::string socket = std::string(runtime) + "/bus";
  std::error_code missing;
  if (!std::filesystem::exists(socket, missing)) return {};
  return "unix:path=" + socket;
}

}  // namespace vel
