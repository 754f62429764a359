// FakeSpeechServer: a speech-dispatcher stand-in that records what it is told.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kwibo::testing {

// Answers SSIP, speech-dispatcher's line protocol, on a Unix socket of its own
// as the server does, and records every command and every sentence it is
// told to say. The program under test finds it through SPEECHD_ADDRESS.
class FakeSpeechServer {
 public:
  enum class Manner {
    kAnswers,  // as a server does
    kRefuses,  // its socket refuses every connection
  };
  // With `vanish_after`, it closes the connection and its socket, and answers
  // no more, once it has been told that many sentences.
  explicit FakeSpeechServer(Manner manner = Manner::kAnswers,
                            std::optional<std::size_t> vanish_after = std::nullopt);
  ~FakeSpeechServer();
  FakeSpeechServer(const FakeSpeechServer&) = delete;
  FakeSpeechServer& operator=(const FakeSpeechServer&) = delete;

  // SPEECHD_ADDRESS=... for the program's environment.
  std::string Environment() const { return "SPEECHD_ADDRESS=unix_socket:" + socket_path_; }
  // Waits until it has been told at least `count` sentences, or the timeout
  // has passed; returns those it has.
  std::vector<std::string> WaitForSentences(
      std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(20));
  // Waits until it has been told a sentence for which `wanted` holds.
  bool WaitForSentence(const std::function<bool(const std::string&)>& wanted,
                       std::chrono::seconds timeout = std::chrono::seconds(20));
  // The commands in capitals, as SSIP reads them whatever their case.
  std::vector<std::string> commands();
  std::vector<std::string> sentences();

 private:
  void Serve();
  // Answers one connection until it ends; false once the server vanishes.
  bool Answer(int client);

  std::optional<std::size_t> vanish_after_;
  std::string folder_;
  std::string socket_path_;
  int listener_ = -1;
  int stop_pipe_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable told_;
  std::vector<std::string> commands_;
  std::vector<std::string> sentences_;
  std::thread thread_;
};

}  // namespace kwibo::testing
