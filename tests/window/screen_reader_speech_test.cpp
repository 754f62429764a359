// Speech that starts on its own when the desktop's screen reader runs: the
// real program under Xvfb on a session bus of the test's own, where a stand-in
// for AT-SPI answers ScreenReaderEnabled, and a fake speech server listens.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/fake_speech_server.h"
#include "support/window/fake_accessibility_bus.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

using Manner = FakeAccessibilityBus::Manner;

struct BusCase {
  const char* name;
  // The bus and what AT-SPI on it answers; without one, the address the
  // program is given instead.
  std::optional<Manner> bus;
  const char* other_address;
  std::vector<std::string> arguments;
  bool speaks;
};

const BusCase kBusCases[] = {
    {"AScreenReaderRunsSoSpeechStarts", Manner::kScreenReader, "", {}, true},
    {"NoScreenReaderRuns", Manner::kNoScreenReader, "", {}, false},
    {"AtSpiDoesNotAnswer", Manner::kSilent, "", {}, false},
    {"NoAtSpiOnTheBus", Manner::kAbsent, "", {}, false},
    {"NoBusAddress", std::nullopt, "", {}, false},
    {"AnAddressWhereNoBusListens", std::nullopt, "unix:path=/nonexistent/kwibo-bus", {}, false},
    {"NoSpeechWinsOverAScreenReader", Manner::kScreenReader, "", {"--no-speech"}, false},
    {"SpeechWithoutAScreenReader", Manner::kNoScreenReader, "", {"--speech"}, true},
};

void PrintTo(const BusCase& bus_case, std::ostream* out) {
  *out << bus_case.name;
}

class ScreenReaderSpeech : public ::testing::TestWithParam<BusCase> {};

TEST_P(ScreenReaderSpeech, SpeaksOnlyWhenAskedOrTheDesktopSaysSoAndPrintsNothing) {
  const BusCase& bus_case = GetParam();
  std::optional<FakeAccessibilityBus> bus;
  if (bus_case.bus) bus.emplace(*bus_case.bus);
  FakeSpeechServer server;
  SessionSetup setup;
  setup.arguments = bus_case.arguments;
  setup.environment = {
      server.Environment(),
      bus ? bus->Environment() : std::string("DBUS_SESSION_BUS_ADDRESS=") + bus_case.other_address};
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  if (bus_case.speaks) {
    ASSERT_TRUE(server.WaitForSentence([](const std::string& s) { return s == "Hoofdmenu."; }));
  }
  // The menu and the game have each been described by the time the game shows.
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  session.program().Signal(SIGTERM);
  ExpectFarewell(session.program());
  if (!bus_case.speaks) {
    EXPECT_EQ(server.commands(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenReaderSpeech, ::testing::ValuesIn(kBusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kwibo::testing
