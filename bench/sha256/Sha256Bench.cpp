// What the checksums cost on this machine.
//
//   sha256_bench hash [MEBIBYTES] [ROUNDS]
//     SHA-256 throughput in memory: one hash per byte (a verify), and the
//     piece's and the whole's hash per byte (a split, a checked join).
//   sha256_bench split SOURCE PIECE_SIZE PLACEHOLDER plain|hashed
//   sha256_bench join  PLACEHOLDER TARGET plain|hashed
//     A split or join loop that reads, writes and flushes each piece in
//     turn through 4 MiB buffers, without hashing or with the checksum
//     hooks fed as the data passes (hashing on their helper thread while
//     the loop writes and flushes); the split writes the list at the end,
//     the join checks against it.
//   sha256_bench verify PLACEHOLDER
//     The verify of the pieces against their list.

#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/JoinChecks.h"
#include "engine/Sha256.h"
#include "engine/SplitChecksums.h"
#include "engine/VerifyPieces.h"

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

std::size_t ReadUpTo(int fd, char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t moved = ::read(fd, bytes + done, count - done);
    if (moved <= 0) break;
    done += static_cast<std::size_t>(moved);
  }
  return done;
}

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t moved = ::write(fd, bytes, count);
    if (moved <= 0) return false;
    bytes += moved;
    count -= static_cast<std::size_t>(moved);
  }
  return true;
}

std::string Posix(const QString& path) { return path.toStdString(); }

// Two buffers, so that one is hashed while the next is read into the other.
struct Buffers {
  std::vector<char> bytes[2] = {std::vector<char>(kSlice), std::vector<char>(kSlice)};
  int next = 0;
  char* Take() {
    char* taken = bytes[next].data();
    next ^= 1;
    return taken;
  }
};

int Split(const char* source, long long pieceSize, const QString& placeholder, bool hashed) {
  const int in = ::open(source, O_RDONLY);
  if (in < 0 || pieceSize < 1) return 1;
  SplitChecksums checksums;
  if (hashed && !SplitChecksums::RemoveOldList(placeholder)) return 1;
  Buffers buffers;
  for (int k = 1;; ++k) {
    char* buffer = buffers.Take();
    std::size_t n = ReadUpTo(in, buffer, std::min<std::size_t>(kSlice, static_cast<std::size_t>(pieceSize)));
    if (n == 0) break;
    const int out = ::open(Posix(placeholder + QStringLiteral(" Disk ") + QString::number(k)).c_str(),
                           O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (out < 0) return 1;
    if (hashed) checksums.BeginPiece();
    long long left = pieceSize;
    while (n > 0) {
      if (hashed) checksums.Start(buffer, n);
      if (!WriteAll(out, buffer, n)) return 1;
      left -= static_cast<long long>(n);
      if (left == 0) break;
      buffer = buffers.Take();
      n = ReadUpTo(in, buffer, std::min<std::size_t>(kSlice, static_cast<std::size_t>(left)));
    }
    if (::fsync(out) != 0 || ::close(out) != 0) return 1;
    if (hashed) checksums.EndPiece();
  }
  ::close(in);
  return hashed && !checksums.WriteList(placeholder) ? 1 : 0;
}

int Join(const QString& placeholder, const char* target, bool hashed) {
  JoinChecks checks;
  int count = 0;
  if (hashed) {
    if (checks.Load(placeholder) != JoinChecks::State::Present) return 1;
    if (const QString text = checks.PreCheck(); !text.isEmpty()) return std::fprintf(stderr, "%s\n", qPrintable(text)), 1;
    count = checks.DiskCount();
  } else {
    while (::access(Posix(placeholder + QStringLiteral(" Disk ") + QString::number(count + 1)).c_str(), F_OK) == 0) ++count;
  }
  const int out = ::open(target, O_CREAT | O_TRUNC | O_WRONLY, 0644);
  if (out < 0) return 1;
  Buffers buffers;
  for (int k = 1; k <= count; ++k) {
    const int in = ::open(Posix(placeholder + QStringLiteral(" Disk ") + QString::number(k)).c_str(), O_RDONLY);
    if (in < 0) return 1;
    if (hashed) checks.BeginPiece(k);
    for (;;) {
      char* buffer = buffers.Take();
      const std::size_t n = ReadUpTo(in, buffer, kSlice);
      if (n == 0) break;
      if (hashed) checks.Start(buffer, n);
      if (!WriteAll(out, buffer, n)) return 1;
    }
    ::close(in);
    if (::fsync(out) != 0) return 1;
    if (hashed) {
      if (const QString text = checks.EndPiece(); !text.isEmpty()) return std::fprintf(stderr, "%s\n", qPrintable(text)), 1;
    }
  }
  if (hashed) {
    if (const QString text = checks.EndWhole(); !text.isEmpty()) return std::fprintf(stderr, "%s\n", qPrintable(text)), 1;
  }
  return ::close(out) == 0 ? 0 : 1;
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "hash";
  if (mode == "hash") {
    return HashThroughput(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1024, argc > 3 ? std::atoi(argv[3]) : 5);
  }
  if (mode == "split" && argc == 6) {
    return Split(argv[2], std::atoll(argv[3]), QString::fromUtf8(argv[4]), std::strcmp(argv[5], "hashed") == 0);
  }
  if (mode == "join" && argc == 5) {
    return Join(QString::fromUtf8(argv[2]), argv[3], std::strcmp(argv[4], "hashed") == 0);
  }
  if (mode == "verify" && argc == 3) return VerifyPieces(QString::fromUtf8(argv[2])).AllGood() ? 0 : 1;
  std::fprintf(stderr, "usage: see the head of Sha256Bench.cpp\n");
  return 2;
}
