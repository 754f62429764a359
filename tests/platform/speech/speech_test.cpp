// Speech against a fake speech server in the test: what it is told, in which
// language and with what priority, and a server that refuses or vanishes.
#include "platform/speech/speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/fake_speech_server.h"

namespace kwibo::testing {
namespace {

void UseSpeechAddress(const std::string& environment) {
  const std::size_t equals = environment.find('=');
  setenv(environment.substr(0, equals).c_str(), environment.substr(equals + 1).c_str(), 1);
}

// The lines written on standard error while the speech lived.
std::vector<std::string> ErrorLines(const std::string& written) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = written.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(written.substr(at, end - at));
  }
  return lines;
}

TEST(Speech, SaysEachSentenceInItsLanguageCuttingTheOneBeforeShort) {
  FakeSpeechServer server;
  UseSpeechAddress(server.Environment());
  ::testing::internal::CaptureStderr();
  {
    Speech speech;
    speech.Say("Hoofdmenu.", "nl");
    ASSERT_EQ(server.WaitForSentences(1).size(), 1u);
    speech.Say("dobbelsteen 3: vier, vast", "nl");
    ASSERT_EQ(server.WaitForSentences(2).size(), 2u);
    speech.Say("Main menu.", "en");
    ASSERT_EQ(server.WaitForSentences(3).size(), 3u);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(server.sentences(),
            (std::vector<std::string>{"Hoofdmenu.", "dobbelsteen 3: vier, vast", "Main menu."}));
  // The language before the first sentence and at each change, and every
  // sentence after cancelling what is still said, at the priority that a
  // newer text interrupts.
  std::vector<std::string> told;
  for (const std::string& command : server.commands()) {
    if (!command.starts_with("SET SELF CLIENT_NAME") && command != "QUIT") told.push_back(command);
  }
  const std::vector<std::string> sentence{"CANCEL SELF", "SET SELF PRIORITY TEXT", "SPEAK"};
  std::vector<std::string> expected{"SET SELF LANGUAGE NL"};
  expected.insert(expected.end(), sentence.begin(), sentence.end());
  expected.insert(expected.end(), sentence.begin(), sentence.end());
  expected.push_back("SET SELF LANGUAGE EN");
  expected.insert(expected.end(), sentence.begin(), sentence.end());
  EXPECT_EQ(told, expected);
}

TEST(Speech, AServerThatRefusesIsToldOnceAndNothingIsSaid) {
  const FakeSpeechServer server(FakeSpeechServer::Manner::kRefuses);
  UseSpeechAddress(server.Environment());
  ::testing::internal::CaptureStderr();
  {
    Speech speech;
    for (int i = 0; i < 3; ++i) speech.Say("Hoofdmenu.", "nl");
  }
  const std::vector<std::string> errors = ErrorLines(::testing::internal::GetCapturedStderr());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("kwibo: no speech: no speech server answers")) << errors[0];
}

TEST(Speech, AServerThatVanishesIsToldOnceAndTheRestIsSilence) {
  FakeSpeechServer server(FakeSpeechServer::Manner::kAnswers, 1);
  UseSpeechAddress(server.Environment());
  ::testing::internal::CaptureStderr();
  {
    Speech speech;
    speech.Say("Hoofdmenu.", "nl");
    ASSERT_EQ(server.WaitForSentences(1).size(), 1u);
    speech.Say("Spel. DOE EEN WORP.", "nl");
    speech.Say("1e GOOI: vier, vier, twee, drie, zes.", "nl");
  }
  const std::vector<std::string> errors = ErrorLines(::testing::internal::GetCapturedStderr());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "kwibo: no speech: the speech server stopped answering; the game plays on "
            "without it");
  EXPECT_EQ(server.sentences(), std::vector<std::string>{"Hoofdmenu."});
}

}  // namespace
}  // namespace kwibo::testing
