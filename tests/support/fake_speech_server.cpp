// FakeSpeechServer: SSIP answered on a Unix socket, every command recorded.
#include "support/fake_speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace kwibo::testing {
namespace {

sockaddr_un AddressOf(const std::string& path) {
  // Zeroed first, and the copy below leaves the last byte alone, so sun_path always ends in a
  // zero; a path too long for it is cut short.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  return address;
}

std::string MakeFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "kwibo-ssip-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so the same string is the folder's
  // real path afterwards.
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return folder;
}

void Send(int client, const std::string& reply) {
  // With MSG_NOSIGNAL a client that has hung up makes send fail instead of raising SIGPIPE, which
  // would end the whole test program. The result can be dropped because Answer's next read notices
  // the closed connection.
  static_cast<void>(send(client, reply.data(), reply.size(), MSG_NOSIGNAL));
}

// SSIP's commands are blind to case.
std::string InCapitals(std::string line) {
  // The byte goes through unsigned char because toupper is undefined for negative values, which
  // the bytes of accented letters can be.
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return line;
}

// The reply speech-dispatcher gives a command, 2xx for success.
std::string ReplyTo(const std::string& command) {
  // The longer prefixes must come before plain SET, which would match them too. The command must
  // already be in capitals.
  if (command.starts_with("SET SELF CLIENT_NAME")) return "208 OK CLIENT NAME SET\r\n";
  if (command.starts_with("SET SELF PRIORITY")) return "202 OK PRIORITY SET\r\n";
  if (command.starts_with("SET SELF LANGUAGE")) return "201 OK LANGUAGE SET\r\n";
  if (command.starts_with("SET")) return "203 OK SET\r\n";
  if (command.starts_with("CANCEL")) return "210 OK CANCELED\r\n";
  if (command.starts_with("QUIT")) return "231 HAPPY HACKING\r\n";
  return "200 OK\r\n";
}

}  // namespace

// The thread starts last, once the socket listens and the pipe exists, because Serve uses both at
// once. A client can therefore connect as soon as the constructor returns.
FakeSpeechServer::FakeSpeechServer(Manner manner, std::optional<std::size_t> vanish_after)
    : vanish_after_(vanish_after), folder_(MakeFolder()), socket_path_(folder_ + "/speechd.sock") {
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(socket_path_);
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      pipe(stop_pipe_) != 0) {
    throw std::runtime_error("the fake speech server cannot make its socket");
  }
  // Bound but never listening, the socket refuses every connection.
  if (manner == Manner::kRefuses) return;
  if (listen(listener_, 4) != 0) throw std::runtime_error("the fake speech server cannot listen");
  thread_ = std::thread([this] { Serve(); });
}

FakeSpeechServer::~FakeSpeechServer() {
  // Nobody reads this byte, so the pipe stays readable: it ends the poll in Answer and then the
  // one in Serve. Without it the join below would wait forever, hence the abort. The descriptors
  // are closed only after the join, as the thread polls them until then.
  if (write(stop_pipe_[1], "x", 1) != 1) std::abort();
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  close(stop_pipe_[0]);
  close(stop_pipe_[1]);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Runs on the server's thread and takes one client at a time; the next waits in the listen queue
// until Answer returns.
void FakeSpeechServer::Serve() {
  for (;;) {
    pollfd waiting[2] = {{stop_pipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    // An interrupted poll leaves nothing to look at, so it is simply repeated.
    if (poll(waiting, 2, -1) < 0) continue;
    if (waiting[0].revents != 0) return;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    const bool goes_on = Answer(client);
    close(client);
    if (!goes_on) {
      close(listener_);
      // Tells the destructor that the listener is closed already; closing the number again could
      // hit a descriptor opened since.
      listener_ = -1;
      unlink(socket_path_.c_str());
      // Vanished: only the request to stop is waited for now.
      pollfd stop{stop_pipe_[0], POLLIN, 0};
      while (poll(&stop, 1, -1) < 0) {
      }
      return;
    }
  }
}

bool FakeSpeechServer::Answer(int client) {
  std::string received;
  std::optional<std::string> speaking;  // the sentence being received
  char buffer[4096];
  for (;;) {
    pollfd waiting[2] = {{stop_pipe_[0], POLLIN, 0}, {client, POLLIN, 0}};
    if (poll(waiting, 2, -1) < 0) continue;
    if (waiting[0].revents != 0) return true;
    const ssize_t got = read(client, buffer, sizeof buffer);
    // End of file or a read error ends this connection only; Serve goes on to accept another.
    if (got <= 0) return true;
    // A read may end in the middle of a line or bring several, so bytes gather here and only whole
    // lines are taken out.
    received.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = received.find("\r\n")) != std::string::npos;) {
      std::string line = received.substr(0, end);
      received.erase(0, end + 2);
      if (speaking) {
        if (line != ".") {
          // A line of the text; a leading dot is doubled on the wire.
          if (line.starts_with("..")) line.erase(0, 1);
          // Lines are joined by a newline without a trailing one: "a" then "b" is recorded as
          // "a\nb".
          speaking->append(speaking->empty() ? "" : "\n").append(line);
          continue;
        }
        std::size_t told = 0;
        {
          // The lock ends with this block, so a woken waiter can take it at once and no reply is
          // sent while holding it.
          const std::lock_guard lock(mutex_);
          sentences_.push_back(*speaking);
          told = sentences_.size();
        }
        told_.notify_all();
        speaking.reset();
        // The sentence's number doubles as its message id: the first is answered "225-1", then the
        // closing 225 line.
        Send(client, "225-" + std::to_string(told) + "\r\n225 OK MESSAGE QUEUED\r\n");
        // The last sentence is recorded and answered before the connection drops.
        if (vanish_after_ && told >= *vanish_after_) return false;
        continue;
      }
      line = InCapitals(line);
      {
        const std::lock_guard lock(mutex_);
        commands_.push_back(line);
      }
      if (line == "SPEAK") {
        // An engaged but empty string marks that text is being received, so the following lines
        // are not read as commands until a lone dot.
        speaking.emplace();
        Send(client, "230 OK RECEIVING DATA\r\n");
      } else {
        Send(client, ReplyTo(line));
      }
    }
  }
}

std::vector<std::string> FakeSpeechServer::WaitForSentences(std::size_t count,
                                                            std::chrono::seconds timeout) {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting, so sentences already told count. On a timeout the list
  // returned is shorter than asked for.
  told_.wait_for(lock, timeout, [&] { return sentences_.size() >= count; });
  return sentences_;
}

bool FakeSpeechServer::WaitForSentence(const std::function<bool(const std::string&)>& wanted,
                                       std::chrono::seconds timeout) {
  std::unique_lock lock(mutex_);
  // `wanted` runs with the mutex held, so it must not call back into this server. Each wake-up
  // tests the sentences from the first again.
  return told_.wait_for(lock, timeout,
                        [&] { return std::any_of(sentences_.begin(), sentences_.end(), wanted); });
}

std::vector<std::string> FakeSpeechServer::commands() {
  const std::lock_guard lock(mutex_);
  return commands_;
}

std::vector<std::string> FakeSpeechServer::sentences() {
  const std::lock_guard lock(mutex_);
  return sentences_;
}

}  // namespace kwibo::testing
