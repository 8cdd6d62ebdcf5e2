#pragma once

#include <optional>
#include <string_view>

namespace velto::gf16 {

// How a region is multiplied, slowest first: the portable one works
// everywhere; SSSE3 and AVX2 look up products in split 4-bit tables with
// pshufb; the GFNI ones apply the constant as 8x8 bit matrices with
// gf2p8affineqb, 32 or 64 bytes of each half of the words at a time.
enum class RegionKernel { Portable, Ssse3, Avx2, GfniAvx2, GfniAvx512 };

bool KernelAvailable(RegionKernel kernel);
const char* KernelName(RegionKernel kernel);
std::optional<RegionKernel> KernelNamed(std::string_view name);

// The kernel to use: the fastest this processor has, or, when
// VELTO_GF16_KERNEL names one (for tests and benchmarks), that one if the
// processor has it, else the fastest it has below it. An unknown name is
// ignored. Asked once.
RegionKernel BestKernel();

// What BestKernel decides for a name (empty: none given), given what the
// processor has.
RegionKernel ChooseKernel(std::string_view wanted, bool (*available)(RegionKernel));

}  // namespace velto::gf16
