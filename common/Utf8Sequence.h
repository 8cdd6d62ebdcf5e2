#pragma once

#include <cstddef>

namespace velto {

// The length (2 to 4) of the valid UTF-8 multi-byte sequence that starts at
// text and fits in `left` bytes, or 0; value gets its code point. Overlong
// forms and encoded surrogates are not valid, so every sequence accepted here
// encodes back to the same bytes. A NUL ends a sequence like any byte that
// is not a continuation, so NUL-terminated text may pass a `left` that is too
// large.
int Utf8Sequence(const unsigned char* text, std::size_t left, char32_t& value);

}  // namespace velto
