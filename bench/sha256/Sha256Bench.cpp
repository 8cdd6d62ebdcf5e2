// SHA-256 throughput of the engine's hash on this machine: one hash over a
// stream fed in copy-buffer slices (what a verify does), and two hashes over
// the same slices (the piece's and the whole file's, what a split and a
// checked join do).
//
//   sha256_bench [MEBIBYTES] [ROUNDS]     defaults 1024 and 5

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Sha256.h"

namespace {

constexpr std::size_t kSlice = 4 * 1024 * 1024;

double SecondsFor(std::size_t slices, const std::vector<char>& data, int hashes) {
  Sha256 piece;
  Sha256 whole;
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < slices; ++i) {
    piece.Update(data.data(), data.size());
    if (hashes == 2) whole.Update(data.data(), data.size());
  }
  const bool good = !piece.Finish().isEmpty() && !whole.Finish().isEmpty();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!good) {
    std::fprintf(stderr, "hashing failed\n");
    std::exit(1);
  }
  return took.count();
}

void Report(const char* label, std::size_t mebibytes, std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  const double megabytes = static_cast<double>(mebibytes) * 1048576.0 / 1e6;
  std::printf("%-34s best %7.0f MB/s  median %7.0f MB/s\n", label, megabytes / seconds.front(),
              megabytes / seconds[seconds.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  if (mebibytes < 4 || rounds < 1) {
    std::fprintf(stderr, "usage: sha256_bench [MEBIBYTES >= 4] [ROUNDS >= 1]\n");
    return 2;
  }
  std::vector<char> data(kSlice);
  unsigned state = 1;
  for (char& c : data) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
  const std::size_t slices = mebibytes / 4;

  std::printf("%zu MiB in %zu KiB slices, %d rounds\n", slices * 4, kSlice / 1024, rounds);
  std::vector<double> one, two;
  for (int r = 0; r < rounds; ++r) {
    one.push_back(SecondsFor(slices, data, 1));
    two.push_back(SecondsFor(slices, data, 2));
  }
  Report("one hash (verify)", slices * 4, one);
  Report("piece + whole hash (split, join)", slices * 4, two);
  return 0;
}
