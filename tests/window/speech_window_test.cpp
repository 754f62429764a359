// The real program with --speech under Xvfb, against a fake speech server in
// the test: what it says as the screens change and the keys move, and a game
// that plays on when no server answers or the server vanishes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fake_speech_server.h"
#include "support/key_route.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

SessionSetup SpeakingTo(const FakeSpeechServer& server) {
  SessionSetup setup;
  setup.arguments = {"--speech"};
  setup.environment = {server.Environment()};
  setup.window_manager = true;
  return setup;
}

// The lines on standard error that say speech has stopped or never began.
int SpeechReports(const std::string& standard_error) {
  int reports = 0;
  for (std::size_t at = 0; (at = standard_error.find("kwibo: no speech:", at)) != std::string::npos;
       ++at) {
    ++reports;
  }
  return reports;
}

TEST(SpeechWindow, SaysEachScreenWhatChangesAndWhereTheKeysGo) {
  FakeSpeechServer server;
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, SpeakingTo(server)));
  const auto said = [&](const std::string& sentence) {
    return server.WaitForSentence([&](const std::string& s) { return s == sentence; });
  };
  ASSERT_TRUE(said("Hoofdmenu."));
  ASSERT_TRUE(session.Type({"Tab"}));
  ASSERT_TRUE(said("HELP"));
  ASSERT_TRUE(session.Type({"shift+Tab", "Return"}));
  ASSERT_TRUE(said("SPELEN"));
  ASSERT_TRUE(said("Spel. DOE EEN WORP."));
  // SPELEN's middle is over row 2; Shift+Tab three times goes by row 1 and
  // STOPPEN to DOBBELLEN.
  ASSERT_TRUE(session.Type({"shift+Tab", "shift+Tab", "shift+Tab", "Return"}));
  ASSERT_TRUE(said("1'en: de enen tellen"));
  ASSERT_TRUE(said("STOPPEN"));
  ASSERT_TRUE(said("DOBBELLEN"));
  ASSERT_TRUE(
      server.WaitForSentence([](const std::string& s) { return s.starts_with("1e GOOI: "); }));
  ASSERT_TRUE(session.Type({"ctrl+q"}));
  ExpectFarewell(session.program());
}

// Clicks SPELEN and throws, and the window shows what the program without
// speech shows.
void PlaysOn(KwiboSession& session) {
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a throw", click::kDobbellen));
  ASSERT_TRUE(session.Play("another throw", click::kDobbellen));
}

TEST(SpeechWindow, WithoutAServerTheGameSaysSoOnceAndPlaysOnSilently) {
  const FakeSpeechServer refusing(FakeSpeechServer::Manner::kRefuses);
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, SpeakingTo(refusing)));
  PlaysOn(session);
  session.program().Signal(SIGTERM);
  ASSERT_TRUE(session.program().WaitForExit(kFarewellTimeout).has_value());
  EXPECT_EQ(SpeechReports(session.program().standard_error()), 1)
      << session.program().standard_error();
}

TEST(SpeechWindow, AServerThatVanishesMidGameIsToldOnceAndTheGamePlaysOn) {
  FakeSpeechServer server(FakeSpeechServer::Manner::kAnswers, 2);
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, SpeakingTo(server)));
  PlaysOn(session);
  session.program().Signal(SIGTERM);
  ASSERT_TRUE(session.program().WaitForExit(kFarewellTimeout).has_value());
  EXPECT_EQ(server.sentences().size(), 2u);
  EXPECT_EQ(SpeechReports(session.program().standard_error()), 1)
      << session.program().standard_error();
}

}  // namespace
}  // namespace kwibo::testing
