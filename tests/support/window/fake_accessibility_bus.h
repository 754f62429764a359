// FakeAccessibilityBus: a session bus of its own where AT-SPI answers as told.
#pragma once

#include <dbus/dbus.h>

#include <memory>
#include <string>
#include <thread>

#include "support/window/child_process.h"

namespace kwibo::testing {

// A private dbus-daemon with, on it, a stand-in for AT-SPI's bus service
// (org.a11y.Bus) that answers org.a11y.Status's ScreenReaderEnabled as told.
// The program under test finds the bus through DBUS_SESSION_BUS_ADDRESS.
class FakeAccessibilityBus {
 public:
  enum class Manner {
    kScreenReader,    // ScreenReaderEnabled is true
    kNoScreenReader,  // it is false
    kSilent,          // the service owns its name but answers nothing
    kAbsent,          // no service owns the name
  };
  // Returns once the bus listens and the service, if any, owns its name.
  explicit FakeAccessibilityBus(Manner manner);
  ~FakeAccessibilityBus();
  FakeAccessibilityBus(const FakeAccessibilityBus&) = delete;
  FakeAccessibilityBus& operator=(const FakeAccessibilityBus&) = delete;

  // DBUS_SESSION_BUS_ADDRESS=... for the program's environment.
  std::string Environment() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

 private:
  void Serve();

  Manner manner_;
  std::string folder_;
  std::unique_ptr<ChildProcess> daemon_;
  std::string address_;
  DBusConnection* service_ = nullptr;
  std::thread thread_;
};

}  // namespace kwibo::testing
