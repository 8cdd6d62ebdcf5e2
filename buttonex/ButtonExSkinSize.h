#pragma once

#include <cstdint>

// The control's outer size, in twips, for a skin dimension in HIMETRIC.
double SkinExtentTwips(std::int32_t himetric);
