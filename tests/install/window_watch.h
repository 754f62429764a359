#pragma once

#include <string>

namespace kwibo::testing {

// Counts the windows created or mapped on an X display from the moment the
// watch begins, whoever makes them.
class WindowWatch {
 public:
  explicit WindowWatch(const std::string& display_name);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  int WindowsSeen();

 private:
  void* display_;  // Display*, kept out of this header with its macros
  int seen_ = 0;
};

}  // namespace kwibo::testing
