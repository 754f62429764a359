// InternalFault: a state the program can never be in.
#pragma once

#include "platform/contract/program_error.h"

namespace kwibo {

// A guard of ours met a state the program can never be in. Its message is the
// one line the user sees on standard error before the program ends, status 1.
class InternalFault : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

}  // namespace kwibo
