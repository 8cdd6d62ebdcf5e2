#pragma once

// A check that stays on in every build, NDEBUG included: when an invariant
// the code relies on does not hold, going on would only spread the damage,
// so the program says where and what, and aborts.
//
//   VELTO_VERIFY(divisor != 0);
//   -> "common/IntegerRules.cpp:20: check failed: divisor != 0" on stderr
#define VELTO_VERIFY(condition) \
  ((condition) ? static_cast<void>(0) : ::velto::VerifyFailed(#condition, __FILE__, __LINE__))

namespace velto {

[[noreturn]] void VerifyFailed(const char* condition, const char* file, int line);

}  // namespace velto
