// Speech: sentences said through speech-dispatcher, on a thread of their own.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace kwibo {

// Says sentences through speech-dispatcher, each in the language given with
// it ("nl", "en"), a newer one cutting short the one being said and replacing
// any not yet sent. Say returns at once: a thread of the object's own loads
// the library, connects to the server (where SPEECHD_ADDRESS says, or the
// user's own, started if need be) and talks to it. When the library or the
// server is missing, or the server goes away, it writes one line on standard
// error and says nothing more.
class Speech {
 public:
  Speech();
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  void Say(std::string_view sentence, std::string_view language);

 private:
  // What the program and the thread share; the thread keeps it alive should
  // it outlive the object (stuck on a server that stopped answering).
  struct Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> sentence;  // the newest not yet sent
    std::string language;
    bool closing = false;
    bool done = false;  // the thread has let go of the library
  };

  static void Talk(const std::shared_ptr<Mailbox>& mailbox);

  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  std::thread talker_;
};

}  // namespace kwibo
