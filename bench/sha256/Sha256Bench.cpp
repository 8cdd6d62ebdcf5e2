// What the checksums cost on this machine.
//
//   sha256_bench hash [MEBIBYTES] [ROUNDS]
//     SHA-256 throughput in memory: one hash per byte (a verify), and the
//     piece's and the whole's hash per byte (a split, a checked join).
//
// What the list costs a real split and join is measured by the split and
// join benchmark, against the plain reference loop.

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/checksums/Sha256.h"

namespace velto {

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

int HashThroughput(std::size_t mebibytes, int rounds) {
  if (mebibytes < 4 || rounds < 1) {
    std::fprintf(stderr, "usage: sha256_bench hash [MEBIBYTES >= 4] [ROUNDS >= 1]\n");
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

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "hash";
  if (mode == "hash") {
    return HashThroughput(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1024, argc > 3 ? std::atoi(argv[3]) : 5);
  }
  std::fprintf(stderr, "usage: see the head of Sha256Bench.cpp\n");
  return 2;
}
