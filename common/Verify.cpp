/*
 * Prints where and what failed, flushing stderr before abort so that the line reaches it.
 */
#include "common/Verify.h"

#include <cstdio>
#include <cstdlib>

namespace velto {

void VerifyFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace velto
