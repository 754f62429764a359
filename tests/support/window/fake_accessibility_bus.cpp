// FakeAccessibilityBus: dbus-daemon with a config of its own, and a libdbus service on it.
#include "support/window/fake_accessibility_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kwibo::testing {
namespace {

// Limits the wait for each single byte in ReadAddress, since poll starts anew on every turn, not
// for the whole line.
constexpr int kStartTimeoutMs = 20000;

// A session bus that listens in the folder, lets every client own any name
// and talk to any other, and knows no services to start.
std::string BusConfig(const std::string& folder) {
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:dir=" +
         folder +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
}

// The line the daemon writes once it listens: its address.
std::string ReadAddress(int from) {
  // Reads byte by byte up to the newline. When the daemon ends early, read returns 0 and c keeps
  // the last character it got, or 0, so the check after the loop throws. A timeout ends the same
  // way.
  std::string address;
  pollfd readable{from, POLLIN, 0};
  char c = 0;
  while (poll(&readable, 1, kStartTimeoutMs) == 1 && read(from, &c, 1) == 1 && c != '\n') {
    address += c;
  }
  if (c != '\n') throw std::runtime_error("dbus-daemon printed no address");
  return address;
}

// A property's value travels inside a variant, so the boolean goes in a container that must be
// closed before sending. The value is a dbus_bool_t because libdbus reads 32 bits through the
// pointer, more than a C++ bool holds.
void Reply(DBusConnection* connection, DBusMessage* call, bool enabled) {
  DBusMessage* reply = dbus_message_new_method_return(call);
  DBusMessageIter answer;
  DBusMessageIter variant;
  const dbus_bool_t value = enabled ? TRUE : FALSE;
  dbus_message_iter_init_append(reply, &answer);
  dbus_message_iter_open_container(&answer, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING,
                                   &variant);
  dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
  dbus_message_iter_close_container(&answer, &variant);
  dbus_connection_send(connection, reply, nullptr);
  dbus_message_unref(reply);
}

// The order of the tests matters: both pointers stay null until dbus_message_get_args has
// succeeded, and only then are strings made from them. They point into the message, so they are
// not freed here.
bool AsksScreenReaderEnabled(DBusMessage* message) {
  const char* interface = nullptr;
  const char* property = nullptr;
  return dbus_message_is_method_call(message, DBUS_INTERFACE_PROPERTIES, "Get") &&
         dbus_message_has_path(message, "/org/a11y/bus") &&
         dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                               &property, DBUS_TYPE_INVALID) &&
         std::string(interface) == "org.a11y.Status" &&
         std::string(property) == "ScreenReaderEnabled";
}

}  // namespace

FakeAccessibilityBus::FakeAccessibilityBus(Manner manner) : manner_(manner) {
  folder_ = (std::filesystem::temp_directory_path() / "kwibo-bus-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in folder_ itself, so the paths built from it
  // below are the real ones.
  if (mkdtemp(folder_.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string config = folder_ + "/bus.conf";
  std::ofstream(config) << BusConfig(folder_);
  int address_pipe[2] = {-1, -1};
  if (pipe2(address_pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  daemon_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"dbus-daemon", "--nofork", "--config-file=" + config,
                               "--print-address=" + std::to_string(address_pipe[1])},
      std::vector<std::string>{}, address_pipe[1]);
  // With this copy of the writing end left open, a daemon that died would never give end of file,
  // and ReadAddress would sit out its timeout.
  close(address_pipe[1]);
  address_ = ReadAddress(address_pipe[0]);
  close(address_pipe[0]);
  // service_ stays null and thread_ unstarted here, which is why the destructor tests both.
  if (manner_ == Manner::kAbsent) return;

  DBusError error;
  dbus_error_init(&error);
  // A private connection may be closed by its owner, as the destructor does, while libdbus forbids
  // that for a shared one. Opening it does not register with the bus, so that has to come before
  // the name is requested.
  service_ = dbus_connection_open_private(address_.c_str(), &error);
  if (service_ == nullptr || !dbus_bus_register(service_, &error) ||
      dbus_bus_request_name(service_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
          DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    const std::string why = error.message ? error.message : "no reason given";
    dbus_error_free(&error);
    throw std::runtime_error("the fake org.a11y.Bus cannot start: " + why);
  }
  // Started last: from here until the join in the destructor, Serve alone uses the connection.
  thread_ = std::thread(&FakeAccessibilityBus::Serve, this);
}

FakeAccessibilityBus::~FakeAccessibilityBus() {
  // The bus going away ends the service's wait for messages.
  daemon_.reset();
  if (thread_.joinable()) thread_.join();
  if (service_ != nullptr) {
    dbus_connection_close(service_);
    dbus_connection_unref(service_);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void FakeAccessibilityBus::Serve() {
  // Waits without a limit and returns false once the connection is gone. The inner loop empties
  // the queue first, so no message that has arrived is left lying during the next wait.
  while (dbus_connection_read_write(service_, -1)) {
    while (DBusMessage* message = dbus_connection_pop_message(service_)) {
      // Under kSilent, as with other calls, the message is taken and dropped without even an
      // error, so the caller is left waiting.
      if (manner_ != Manner::kSilent && AsksScreenReaderEnabled(message)) {
        Reply(service_, message, manner_ == Manner::kScreenReader);
      }
      dbus_message_unref(message);
    }
  }
}

}  // namespace kwibo::testing
