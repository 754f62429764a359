// ScreenReaderRunning: one D-Bus property read through libdbus, loaded at run time.
#include "platform/speech/screen_reader.h"

#include <dbus/dbus.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/speech/shared_library.h"

namespace kwibo {
namespace {

// The whole check, from loading the library to the answer; a bus that takes
// longer holds the start of the game up no further, and its thread is left.
constexpr std::chrono::milliseconds kLongestCheck{250};
// The property's reply, inside that.
constexpr int kReplyTimeoutMs = 200;

// The library's functions this program calls, looked up by name.
struct Dbus {
  SharedLibrary library;
  decltype(&dbus_error_init) error_init = nullptr;
  decltype(&dbus_error_free) error_free = nullptr;
  decltype(&dbus_connection_open_private) open = nullptr;
  decltype(&dbus_bus_register) register_on_bus = nullptr;
  decltype(&dbus_connection_close) close = nullptr;
  decltype(&dbus_connection_unref) unref_connection = nullptr;
  decltype(&dbus_message_new_method_call) new_call = nullptr;
  decltype(&dbus_message_set_auto_start) set_auto_start = nullptr;
  decltype(&dbus_message_append_args) append_args = nullptr;
  decltype(&dbus_connection_send_with_reply_and_block) call = nullptr;
  decltype(&dbus_message_iter_init) iter_init = nullptr;
  decltype(&dbus_message_iter_get_arg_type) iter_type = nullptr;
  decltype(&dbus_message_iter_recurse) iter_recurse = nullptr;
  decltype(&dbus_message_iter_get_basic) iter_value = nullptr;
  decltype(&dbus_message_unref) unref_message = nullptr;

  bool Load() {
    return library.Open("libdbus-1.so.3") && library.Find(error_init, "dbus_error_init") &&
           library.Find(error_free, "dbus_error_free") &&
           library.Find(open, "dbus_connection_open_private") &&
           library.Find(register_on_bus, "dbus_bus_register") &&
           library.Find(close, "dbus_connection_close") &&
           library.Find(unref_connection, "dbus_connection_unref") &&
           library.Find(new_call, "dbus_message_new_method_call") &&
           library.Find(set_auto_start, "dbus_message_set_auto_start") &&
           library.Find(append_args, "dbus_message_append_args") &&
           library.Find(call, "dbus_connection_send_with_reply_and_block") &&
           library.Find(iter_init, "dbus_message_iter_init") &&
           library.Find(iter_type, "dbus_message_iter_get_arg_type") &&
           library.Find(iter_recurse, "dbus_message_iter_recurse") &&
           library.Find(iter_value, "dbus_message_iter_get_basic") &&
           library.Find(unref_message, "dbus_message_unref");
  }
};

// The property's value in a reply of org.freedesktop.DBus.Properties.Get: a
// boolean in a variant.
bool EnabledIn(const Dbus& dbus, DBusMessage* reply) {
  DBusMessageIter answer;
  DBusMessageIter variant;
  if (!dbus.iter_init(reply, &answer) || dbus.iter_type(&answer) != DBUS_TYPE_VARIANT) {
    return false;
  }
  dbus.iter_recurse(&answer, &variant);
  if (dbus.iter_type(&variant) != DBUS_TYPE_BOOLEAN) return false;
  dbus_bool_t enabled = FALSE;
  dbus.iter_value(&variant, &enabled);
  return enabled != FALSE;
}

bool AskTheBus(const std::string& address) {
  Dbus dbus;
  if (!dbus.Load()) return false;
  DBusError error;
  dbus.error_init(&error);
  bool enabled = false;
  DBusConnection* connection = dbus.open(address.c_str(), &error);
  if (connection != nullptr && dbus.register_on_bus(connection, &error)) {
    DBusMessage* get =
        dbus.new_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (get != nullptr) {
      // A desktop whose AT-SPI is not running has no screen reader either:
      // the bus is not to start AT-SPI for this question.
      dbus.set_auto_start(get, FALSE);
      if (dbus.append_args(get, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                           DBUS_TYPE_INVALID)) {
        if (DBusMessage* reply = dbus.call(connection, get, kReplyTimeoutMs, &error)) {
          enabled = EnabledIn(dbus, reply);
          dbus.unref_message(reply);
        }
      }
      dbus.unref_message(get);
    }
  }
  if (connection != nullptr) {
    dbus.close(connection);
    dbus.unref_connection(connection);
  }
  dbus.error_free(&error);
  return enabled;
}

// What the program and the checking thread share; the thread keeps it alive
// should it outlive the wait for it.
struct Answer {
  std::mutex mutex;
  std::condition_variable given;
  std::optional<bool> enabled;
};

}  // namespace

bool ScreenReaderRunning() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return false;
  auto answer = std::make_shared<Answer>();
  std::thread checker([answer, bus = std::string(address)] {
    const bool enabled = AskTheBus(bus);
    const std::lock_guard lock(answer->mutex);
    answer->enabled = enabled;
    answer->given.notify_all();
  });
  std::unique_lock lock(answer->mutex);
  const bool in_time = answer->given.wait_for(lock, kLongestCheck,
                                              [&answer] { return answer->enabled.has_value(); });
  lock.unlock();
  if (!in_time) {
    checker.detach();
    return false;
  }
  checker.join();
  return *answer->enabled;
}

}  // namespace kwibo
