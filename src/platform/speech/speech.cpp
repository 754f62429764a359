// Speech: libspeechd loaded at run time and driven from a thread of its own.
#include "platform/speech/speech.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <speech-dispatcher/libspeechd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/speech/shared_library.h"
#include "platform/util/console_line.h"

namespace kwibo {
namespace {

// How long the program waits, as it ends, for the thread to say goodbye to
// the server; a server that stopped answering is left behind.
constexpr std::chrono::seconds kGoodbyeTimeout{1};

void Report(const std::string& why) {
  WriteLine(stderr, "kwibo: no speech: " + why + "; the game plays on without it");
}

// The library's functions this program calls, looked up by name.
struct Speechd {
  SharedLibrary library;
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_close) close = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_set_language) set_language = nullptr;

  // Loads the library; says why not when it cannot.
  std::optional<std::string> Load() {
    if (!library.Open("libspeechd.so.2")) return std::string(dlerror());
    const bool found = library.Find(open, "spd_open2") && library.Find(close, "spd_close") &&
                       library.Find(say, "spd_say") && library.Find(cancel, "spd_cancel") &&
                       library.Find(set_language, "spd_set_language");
    if (!found) {
      return std::string("libspeechd.so.2 lacks the functions of speech-dispatcher's library");
    }
    return std::nullopt;
  }
};

}  // namespace

Speech::Speech() : talker_(Talk, mailbox_) {}

Speech::~Speech() {
  std::unique_lock lock(mailbox_->mutex);
  mailbox_->closing = true;
  mailbox_->changed.notify_all();
  const bool done =
      mailbox_->changed.wait_for(lock, kGoodbyeTimeout, [this] { return mailbox_->done; });
  lock.unlock();
  if (done) {
    talker_.join();
  } else {
    talker_.detach();
  }
}

void Speech::Say(std::string_view sentence, std::string_view language) {
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->sentence.emplace(sentence);
  mailbox_->language = language;
  mailbox_->changed.notify_all();
}

void Speech::Talk(const std::shared_ptr<Mailbox>& mailbox) {
  // A server gone away makes the library write into a closed socket: that
  // write fails, and signals nothing to the program.
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
  Speechd speechd;
  SPDConnection* connection = nullptr;
  if (const std::optional<std::string> failure = speechd.Load()) {
    Report("speech-dispatcher's library cannot be loaded (" + *failure + ")");
  } else {
    char* error = nullptr;
    connection = speechd.open("kwibo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
      Report("no speech server answers (" + std::string(error ? error : "no reason given") + ")");
    }
    std::free(error);
  }
  std::string language;
  std::unique_lock lock(mailbox->mutex);
  while (connection != nullptr) {
    mailbox->changed.wait(lock, [&] { return mailbox->closing || mailbox->sentence; });
    // The last sentence before the end is still said.
    if (!mailbox->sentence) break;
    const std::string sentence = std::move(*mailbox->sentence);
    mailbox->sentence.reset();
    const std::string wanted = mailbox->language;
    lock.unlock();
    bool spoken = true;
    if (wanted != language) {
      language = wanted;
      spoken = speechd.set_language(connection, language.c_str()) == 0;
    }
    // A newer sentence cuts the one being said short: what it said is old.
    spoken = spoken && speechd.cancel(connection) == 0 &&
             speechd.say(connection, SPD_TEXT, sentence.c_str()) >= 0;
    lock.lock();
    if (!spoken) {
      Report("the speech server stopped answering");
      speechd.close(connection);
      connection = nullptr;
    }
  }
  lock.unlock();
  if (connection != nullptr) speechd.close(connection);
  lock.lock();
  mailbox->done = true;
  mailbox->changed.notify_all();
}

}  // namespace kwibo
