#pragma once

#include <cstdint>

namespace velto {

// The control's outer size, in twips, for a skin dimension in HIMETRIC.
double SkinExtentTwips(std::int32_t himetric);

}  // namespace velto
