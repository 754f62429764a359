// Whether the desktop runs a screen reader, as AT-SPI says on the session bus.
#pragma once

namespace kwibo {

// Asks AT-SPI's bus service (org.a11y.Bus) on the user's session bus for its
// ScreenReaderEnabled property. libdbus is loaded only here, and only when
// DBUS_SESSION_BUS_ADDRESS names a bus. It never takes longer than a quarter
// of a second, and it starts no service and writes nothing: no bus, no AT-SPI
// or a bus that does not answer in time all mean that no screen reader runs.
bool ScreenReaderRunning();

}  // namespace kwibo
