// SharedLibrary: a library loaded at run time, its functions looked up by name.
#pragma once

#include <dlfcn.h>

namespace kwibo {

// A library opened with dlopen, closed again with the object: what a player
// lacks (speech-dispatcher, D-Bus) is then no dependency of the program.
class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens the library of that name; false when it cannot (dlerror says why).
  bool Open(const char* name) {
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
  }

  // Points the function at the library's one of that name; false when there is none.
  template <typename Function>
  bool Find(Function& function, const char* name) const {
    function = reinterpret_cast<Function>(dlsym(handle_, name));
    return function != nullptr;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace kwibo
