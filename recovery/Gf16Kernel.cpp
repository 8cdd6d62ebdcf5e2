/*
 * Decides which region kernel runs. KernelAvailable asks the processor through the compiler's
 * CPU-feature builtins on x86-64 and admits only the portable kernel elsewhere. KernelName and
 * KernelNamed map kernels to and from the names the environment variable uses. ChooseKernel walks
 * the kernels fastest first, starting at the requested one, and BestKernel makes that choice once
 * and caches it in a static.
 */
#include "recovery/Gf16Kernel.h"

#include <array>
#include <cstdlib>

namespace velto::gf16 {
namespace {

// ChooseKernel falls back through later entries, so each entry must be no faster than the one
// before it, and KernelNamed accepts only these names.
constexpr std::array kFastestFirst = {RegionKernel::GfniAvx512, RegionKernel::GfniAvx2, RegionKernel::Avx2,
                                      RegionKernel::Ssse3, RegionKernel::Portable};

}  // namespace

bool KernelAvailable(RegionKernel kernel) {
#if defined(__x86_64__)
  switch (kernel) {
    case RegionKernel::Portable:
      return true;
    case RegionKernel::Ssse3:
      return __builtin_cpu_supports("ssse3");
    case RegionKernel::Avx2:
      return __builtin_cpu_supports("avx2");
    case RegionKernel::GfniAvx2:
      return __builtin_cpu_supports("gfni") && __builtin_cpu_supports("avx2");
    case RegionKernel::GfniAvx512:
      return __builtin_cpu_supports("gfni") && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
  }
  // Reached only for a value outside the enum.
  return false;
#else
  return kernel == RegionKernel::Portable;
#endif
}

const char* KernelName(RegionKernel kernel) {
  switch (kernel) {
    case RegionKernel::Portable:
      return "portable";
    case RegionKernel::Ssse3:
      return "ssse3";
    case RegionKernel::Avx2:
      return "avx2";
    case RegionKernel::GfniAvx2:
      return "gfni-avx2";
    case RegionKernel::GfniAvx512:
      return "gfni-avx512";
  }
  return "?";
}

std::optional<RegionKernel> KernelNamed(std::string_view name) {
  for (const RegionKernel kernel : kFastestFirst) {
    if (name == KernelName(kernel)) return kernel;
  }
  return std::nullopt;
}

RegionKernel ChooseKernel(std::string_view wanted, bool (*available)(RegionKernel)) {
  const std::optional<RegionKernel> named = KernelNamed(wanted);
  // With no valid name every kernel counts as reached, and the short-circuit below never reads
  // *named. Example: "avx2" on a processor with SSSE3 but no AVX2 skips both GFNI kernels, reaches
  // Avx2 but finds it missing, and returns Ssse3.
  bool reached = !named;
  for (const RegionKernel kernel : kFastestFirst) {
    reached = reached || kernel == *named;
    if (reached && available(kernel)) return kernel;
  }
  // Portable is last in the list, so this is reached only when the given `available` rejects even
  // Portable.
  return RegionKernel::Portable;
}

RegionKernel BestKernel() {
  static const RegionKernel best = [] {
    // The variable is read on the first call only, and later changes to it are not seen.
    const char* wanted = std::getenv("VELTO_GF16_KERNEL");
    return ChooseKernel(wanted == nullptr ? std::string_view() : std::string_view(wanted), KernelAvailable);
  }();
  return best;
}

}  // namespace velto::gf16
