// What recovery data costs on this machine.
//
//   recovery_bench gf [MEBIBYTES]
//     GF(2^16) multiply-add throughput of each region kernel, per recovery
//     slice, over a region that stays in L1, one in L2 and one that does not
//     fit any cache; and sums of products of 16 and 32 sources, as the
//     passes add them, from words and from sources arranged for the kernel;
//     and MD5 (one stream through OpenSSL, and a stream per lane through
//     each MD5 lanes kernel) and CRC-32, which every byte also passes
//     through.
//   recovery_bench write FOLDER NAME PIECES N
//     Builds N recovery volumes over "NAME Disk 1" ... "NAME Disk PIECES" in
//     FOLDER, as a split would, and prints the seconds it took.
//   recovery_bench rebuild FOLDER NAME
//     Loads the set, finds the pieces that are missing or of the wrong size
//     (a join has checked the contents already), rebuilds them into memory
//     and throws them away; prints the seconds it took.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/recovery/WholeFileOutputs.h"
#include "recovery/Checksums.h"
#include "recovery/Gf16Region.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoverySet.h"
#include "recovery/RecoveryWriter.h"

namespace velto {
namespace {

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each region kernel over a region that stays in L1, one that stays in L2
// and one that does not fit any cache: the same bytes again and again, as
// many passes as make `total` bytes.
void GfKernels(std::vector<std::byte>& sourceBytes, std::vector<std::byte>& sumBytes, std::size_t misaligned) {
  // Large blocks from malloc start 16 bytes past a page: moved to a 64-byte
  // boundary, or that plus `misaligned`.
  const auto at = [misaligned](std::vector<std::byte>& v) {
    const auto address = reinterpret_cast<std::uintptr_t>(v.data());
    return v.data() + (64 - address % 64) % 64 + misaligned;
  };
  struct {
    std::byte* p;
    std::byte* data() const { return p; }
  } source{at(sourceBytes)}, sum{at(sumBytes)};
  const std::size_t total = sourceBytes.size() - 128;
  std::printf("regions at 64-byte boundaries + %zu\n", misaligned);
  for (const std::size_t region : {std::size_t{8} << 10, std::size_t{256} << 10, total}) {
    for (auto kernel : {gf16::RegionKernel::Portable, gf16::RegionKernel::Ssse3, gf16::RegionKernel::Avx2,
                        gf16::RegionKernel::GfniAvx2, gf16::RegionKernel::GfniAvx512}) {
      if (!gf16::KernelAvailable(kernel)) continue;
      const gf16::RegionMultiplier multiplier(0x8805, kernel);
      // The best of several rounds: the machine may be shared.
      double best = 1e9;
      for (int r = 0; r < 5; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t done = 0; done < total; done += region) multiplier.MulAdd(source.data(), sum.data(), region);
        best = std::min(best, Seconds(start));
      }
      std::printf("gf16 %-11s %8zu KiB region: %6.2f GB/s per recovery slice\n", gf16::KernelName(kernel),
                  region >> 10, static_cast<double>(total) / best / 1e9);
    }
  }
}

// Sums of products as the passes add them: 16 or 32 sources into one
// accumulator, a column of 2 or 8 KiB of each at a time, the sources as
// words and arranged for the kernel.
void GfSums(std::vector<std::byte>& source, std::vector<std::byte>& sum) {
  using Layout = gf16::RegionMultiplier::Layout;
  const std::size_t total = source.size();
  for (const std::size_t sources : {16u, 32u}) {
    for (const std::size_t column : {std::size_t{2} << 10, std::size_t{8} << 10}) {
      for (auto kernel : {gf16::RegionKernel::Avx2, gf16::RegionKernel::GfniAvx2, gf16::RegionKernel::GfniAvx512}) {
        if (!gf16::KernelAvailable(kernel)) continue;
        std::vector<gf16::RegionMultiplier> multipliers;
        std::vector<const gf16::RegionMultiplier*> each;
        std::vector<const std::byte*> from;
        for (std::size_t k = 0; k < sources; ++k) {
          multipliers.emplace_back(gf16::InputConstant(k), kernel);
          from.push_back(source.data() + k * column);
        }
        for (const auto& multiplier : multipliers) each.push_back(&multiplier);
        for (const Layout layout : {Layout::Words, Layout::Arranged}) {
          // The products are not looked at: arranging changes only their values.
          if (layout == Layout::Arranged) gf16::RegionMultiplier::Arrange(kernel, source.data(), sources * column);
          double best = 1e9;
          for (int r = 0; r < 5; ++r) {
            const auto start = std::chrono::steady_clock::now();
            for (std::size_t done = 0; done < total; done += sources * column) {
              gf16::RegionMultiplier::MulAddSum(each, from, sum.data(), column, layout);
            }
            best = std::min(best, Seconds(start));
          }
          std::printf("gf16 %-11s sums of %2zu x %zu KiB%s: %6.2f GB/s per recovery slice\n",
                      gf16::KernelName(kernel), sources, column >> 10, layout == Layout::Arranged ? ", arranged" : "",
                      static_cast<double>(total) / best / 1e9);
        }
      }
    }
  }
}

int Gf(std::size_t mebibytes) {
  const std::size_t total = mebibytes << 20;
  std::vector<std::byte> source(total);
  std::vector<std::byte> sum(total);
  std::mt19937 random(1);
  for (auto& b : source) b = static_cast<std::byte>(random());
  GfKernels(source, sum, 0);
  GfKernels(source, sum, 16);
  GfSums(source, sum);
  double md5Best = 1e9;
  double crcBest = 1e9;
  std::uint32_t crc = 0;
  for (int r = 0; r < 3; ++r) {
    auto start = std::chrono::steady_clock::now();
    par2::Md5 md5;
    md5.Update(source);
    md5.Finish();
    md5Best = std::min(md5Best, Seconds(start));
    start = std::chrono::steady_clock::now();
    crc = par2::Crc32Update(0, source);
    crcBest = std::min(crcBest, Seconds(start));
  }
  std::printf("md5 (OpenSSL): %6.2f GB/s\n", static_cast<double>(total) / md5Best / 1e9);
  // A stream per lane, fed in the chunks the writer reads.
  for (auto kernel : {par2::Md5Kernel::OpenSsl, par2::Md5Kernel::Avx2, par2::Md5Kernel::Avx512}) {
    if (!par2::Md5KernelAvailable(kernel)) continue;
    double best = 1e9;
    const std::size_t lane = total / par2::Md5Lanes::kCount;
    constexpr std::size_t kChunk = 64 << 10;
    for (int r = 0; r < 3; ++r) {
      const auto start = std::chrono::steady_clock::now();
      par2::Md5Lanes lanes(kernel);
      for (std::size_t at = 0; at < lane; at += kChunk) {
        par2::Md5Lanes::Inputs inputs;
        for (std::size_t l = 0; l < par2::Md5Lanes::kCount; ++l) {
          inputs[l] = std::span(source.data() + l * lane + at, std::min(kChunk, lane - at));
        }
        lanes.Update(inputs);
      }
      for (std::size_t l = 0; l < par2::Md5Lanes::kCount; ++l) lanes.Digest(l);
      best = std::min(best, Seconds(start));
    }
    std::printf("md5 lanes (%s): %6.2f GB/s\n", par2::Md5KernelName(kernel),
                static_cast<double>(total) / best / 1e9);
  }
  std::printf("crc32 (ISA-L): %6.2f GB/s (%08x)\n", static_cast<double>(total) / crcBest / 1e9, crc);
  return 0;
}

int Write(const std::string& folder, const std::string& name, std::size_t pieces, std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 1; i <= pieces; ++i) names.push_back(name + " Disk " + std::to_string(i));
  const auto start = std::chrono::steady_clock::now();
  WholeFileOutputs outputs;
  const RecoveryError error = WriteRecoverySet(folder, name, names, count, outputs);
  if (error.failed()) {
    std::fprintf(stderr, "%s\n", error.Describe().c_str());
    return 1;
  }
  std::printf("%.3f\n", Seconds(start));
  return 0;
}

int Rebuild(const std::string& folder, const std::string& name) {
  const auto start = std::chrono::steady_clock::now();
  RecoverySet set;
  RecoverySet::Assessment a;
  RecoveryError error = RecoverySet::Load(folder, name, set);
  if (!error.failed()) error = set.Assess(a, RecoverySet::Check::Sizes);
  std::uint64_t bytes = 0;
  if (!error.failed()) {
    error = set.Rebuild(a, a.badFiles, [&](std::size_t, std::uint64_t, std::span<const std::byte> part) {
      bytes += part.size();
      return RecoveryError{};
    });
  }
  if (error.failed()) {
    std::fprintf(stderr, "%s\n", error.Describe().c_str());
    return 1;
  }
  std::printf("%.3f (%zu pieces, %llu bytes rebuilt)\n", Seconds(start), a.badFiles.size(),
              static_cast<unsigned long long>(bytes));
  return 0;
}

}  // namespace
}  // namespace velto

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "gf") return velto::Gf(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 256);
  if (mode == "write" && argc == 6) {
    return velto::Write(argv[2], argv[3], std::strtoul(argv[4], nullptr, 10), std::strtoul(argv[5], nullptr, 10));
  }
  if (mode == "rebuild" && argc == 4) return velto::Rebuild(argv[2], argv[3]);
  std::fprintf(stderr, "usage: recovery_bench gf [MEBIBYTES] | write FOLDER NAME PIECES N | rebuild FOLDER NAME\n");
  return 2;
}
