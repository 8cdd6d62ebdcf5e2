#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant checked in every build, NDEBUG included: a broken one stops
// the program with the place and the condition on stderr, before it can
// damage anything.
#define VELTO_VERIFY(cond)                                                             \
  do {                                                                                 \
    if (!(cond)) {                                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);    \
      std::abort();                                                                    \
    }                                                                                  \
  } while (false)
