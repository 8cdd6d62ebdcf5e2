// Stand-alone prototypes of faster ways to split with a checksum list and to
// verify, measured against each other by proto.sh before any of them goes
// into the engine. Plain POSIX and libcrypto, no Qt: each variant is a few
// switches over one loop, so that a figure can be pinned on each idea.
//
//   split_proto split  SOURCE PIECE_SIZE DIR [option=value ...]
//   split_proto verify DIR NAME [threads=1|2] [read=pread|map]
//
// split writes DIR/"NAME Disk k" (NAME is SOURCE's file name) and the list
// DIR/"NAME.sha256" (sha256sum's text), every piece, the list and the folder
// flushed, and every flush's result checked. Options (first is the default):
//   copy=rw|cfr         read()+write() through 4 MiB buffers, or
//                       copy_file_range from the source (no user-space copy)
//   hash=buf|map|pread|none
//                       buf: both hashes fed from the copy's buffers (rw only);
//                       map: each hash thread walks a read-only mapping of the
//                       source; pread: each reads the source into its own buffer
//   flush=each|batch|collect|syncfs
//                       each: every piece fsync'd then closed on flush threads;
//                       batch: pieces held open, every `batch` pieces one
//                       syncfs, then an fsync of each (to collect its error);
//                       collect: as batch, but each file's error is collected
//                       by sync_file_range (no journal commit, no cache flush);
//                       syncfs: as batch without any per-file call
//   threads=N           flush threads for flush=each (default 1)
//   batch=N             pieces per syncfs (default 512)
//   ctx=reuse|new       one digest context per hash thread, or one per piece
//   names=dirfd|paths   openat(O_EXCL) in a held folder, or lstat + open of
//                       the full path per piece
// verify checks DIR/"NAME Disk k" and DIR/NAME against DIR/"NAME.sha256":
// threads=1 hashes pieces and whole on one thread; threads=2 hashes the whole
// on one thread and the pieces on the other, each reading on its own.
// Exit 0 on success; the first failure is printed with its reason.

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velto {

namespace {

constexpr std::size_t kChunk = 4 * 1024 * 1024;

// The first failure wins; later ones are dropped.
std::mutex gFailureMutex;
std::string gFailure;
void Fail(const std::string& what) {
  std::lock_guard lock(gFailureMutex);
  if (gFailure.empty()) gFailure = what + ": " + std::strerror(errno);
}
bool Failed() {
  std::lock_guard lock(gFailureMutex);
  return !gFailure.empty();
}

std::string Hex(const unsigned char* digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s(64, '0');
  for (int i = 0; i < 32; ++i) {
    s[2 * i] = kHex[digest[i] >> 4];
    s[2 * i + 1] = kHex[digest[i] & 15];
  }
  return s;
}

// SHA-256 whose context is either kept for the next digest or made afresh.
class Digest {
 public:
  explicit Digest(bool reuse) : reuse_(reuse) { Begin(); }
  ~Digest() { EVP_MD_CTX_free(ctx_); }
  void Update(const void* p, std::size_t n) {
    if (n > 0) EVP_DigestUpdate(ctx_, p, n);
  }
  std::string Finish() {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx_, d, &len);
    if (!reuse_) {
      EVP_MD_CTX_free(ctx_);
      ctx_ = nullptr;
    }
    Begin();
    return Hex(d);
  }

 private:
  void Begin() {
    if (ctx_ == nullptr) ctx_ = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr);
  }
  bool reuse_;
  EVP_MD_CTX* ctx_ = nullptr;
};

bool WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

std::size_t PreadUpTo(int fd, char* p, std::size_t n, off_t at) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t k = ::pread(fd, p + done, n - done, at + static_cast<off_t>(done));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    done += static_cast<std::size_t>(k);
  }
  return done;
}

// Hands `use` the bytes [at, at + n) of fd through a mapping of just that
// window, so that the pages mapped (and counted as the process's memory)
// stay a few MiB whatever the file's size.
bool Mapped(int fd, std::int64_t at, std::size_t n, const std::function<void(const char*, std::size_t)>& use) {
  const std::int64_t base = at & ~static_cast<std::int64_t>(4095);
  const auto span = n + static_cast<std::size_t>(at - base);
  void* p = ::mmap(nullptr, span, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, base);
  if (p == MAP_FAILED) return false;
  use(static_cast<const char*>(p) + (at - base), n);
  ::munmap(p, span);
  return true;
}

// A thread that runs the jobs handed to it in order; Hand waits while
// `depth` jobs are waiting already.
class Worker {
 public:
  explicit Worker(std::size_t depth) : depth_(depth), thread_([this] { Run(); }) {}
  ~Worker() {
    Drain();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Hand(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return jobs_.size() < depth_; });
    jobs_.push_back(std::move(job));
    changed_.notify_all();
  }
  void Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return jobs_.empty() && !busy_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      changed_.notify_all();
      lock.unlock();
      job();
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }
  const std::size_t depth_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

enum class Copy { ReadWrite, CopyFileRange };
enum class Hash { Buffers, Mapping, Pread, None };
enum class Flush { Each, Batch, Collect, SyncfsOnly };
enum class Names { DirFd, Paths };

struct Options {
  Copy copy = Copy::ReadWrite;
  Hash hash = Hash::Buffers;
  Flush flush = Flush::Each;
  int threads = 1;
  std::size_t batch = 512;
  bool reuse = true;
  Names names = Names::DirFd;
};

bool ParseOption(const std::string& arg, Options& o) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = arg.substr(0, eq), value = arg.substr(eq + 1);
  if (key == "copy" && (value == "rw" || value == "cfr")) {
    o.copy = value == "rw" ? Copy::ReadWrite : Copy::CopyFileRange;
  } else if (key == "hash") {
    const std::map<std::string, Hash> m{
        {"buf", Hash::Buffers}, {"map", Hash::Mapping}, {"pread", Hash::Pread}, {"none", Hash::None}};
    if (!m.count(value)) return false;
    o.hash = m.at(value);
  } else if (key == "flush") {
    const std::map<std::string, Flush> m{{"each", Flush::Each}, {"batch", Flush::Batch}, {"collect", Flush::Collect}, {"syncfs", Flush::SyncfsOnly}};
    if (!m.count(value)) return false;
    o.flush = m.at(value);
  } else if (key == "threads") {
    o.threads = std::max(1, std::atoi(value.c_str()));
  } else if (key == "batch") {
    o.batch = static_cast<std::size_t>(std::max(1, std::atoi(value.c_str())));
  } else if (key == "ctx" && (value == "reuse" || value == "new")) {
    o.reuse = value == "reuse";
  } else if (key == "names" && (value == "dirfd" || value == "paths")) {
    o.names = value == "dirfd" ? Names::DirFd : Names::Paths;
  } else {
    return false;
  }
  return true;
}

// Flushes finished pieces off the copying thread, in one of three ways.
class Flusher {
 public:
  Flusher(const Options& o) : o_(o) {
    const std::size_t workers = o.flush == Flush::Each ? static_cast<std::size_t>(o.threads) : 1;
    for (std::size_t i = 0; i < workers; ++i) workers_.push_back(std::make_unique<Worker>(o.flush == Flush::Each ? 4 : 1));
  }
  void Piece(int fd) {
    if (o_.flush == Flush::Each) {
      workers_[next_++ % workers_.size()]->Hand([fd] {
        if (::fsync(fd) != 0) Fail("fsync piece");
        if (::close(fd) != 0) Fail("close piece");
      });
      return;
    }
    held_.push_back(fd);
    if (held_.size() >= o_.batch) HandBatch();
  }
  void Finish() {
    if (!held_.empty()) HandBatch();
    for (auto& w : workers_) w->Drain();
  }

 private:
  void HandBatch() {
    workers_[0]->Hand([fds = std::move(held_), how = o_.flush] {
      // syncfs reports any writeback error on the file system since this
      // descriptor was opened; each file's own call then reports its own
      // error, which the file keeps while a descriptor from before it is open.
      if (::syncfs(fds.front()) != 0) Fail("syncfs");
      for (int fd : fds) {
        if (how == Flush::Batch && ::fsync(fd) != 0) Fail("fsync piece");
        // Waits for (none left) writeback and reports this file's error,
        // without a journal commit or a disk cache flush of its own.
        if (how == Flush::Collect &&
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) != 0) {
          Fail("sync_file_range piece");
        }
        if (::close(fd) != 0) Fail("close piece");
      }
    });
    held_.clear();
  }
  const Options o_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::size_t next_ = 0;
  std::vector<int> held_;
};

// Makes piece files in the folder, never following or reusing what is there.
class PieceNames {
 public:
  PieceNames(const std::string& dir, const std::string& name, Names how) : dir_(dir), name_(name), how_(how) {
    dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) Fail("open folder " + dir);
  }
  ~PieceNames() {
    if (dirFd_ >= 0) ::close(dirFd_);
  }
  std::string Name(int k) const { return name_ + " Disk " + std::to_string(k); }
  int Create(int k) {
    const std::string n = Name(k);
    if (how_ == Names::DirFd) {
      int fd = ::openat(dirFd_, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0 && errno == EEXIST && ::unlinkat(dirFd_, n.c_str(), 0) == 0) {
        fd = ::openat(dirFd_, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      }
      if (fd < 0) Fail("create " + n);
      return fd;
    }
    const std::string path = dir_ + "/" + n;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("create " + path);
    return fd;
  }
  int DirFd() const { return dirFd_; }

 private:
  std::string dir_, name_;
  Names how_;
  int dirFd_ = -1;
};

// Hashes the source on two threads of their own, apart from the copy: one
// the whole file, one piece after piece.
class SourceHashes {
 public:
  SourceHashes(int source, std::int64_t size, std::int64_t pieceSize, const Options& o)
      : source_(source), size_(size), pieceSize_(pieceSize), o_(o) {
    whole_ = std::thread([this] { wholeHash_ = HashRange(0, size_, nullptr); });
    pieces_ = std::thread([this] {
      for (std::int64_t at = 0; at < size_; at += pieceSize_) {
        pieceHashes_.push_back(HashRange(at, std::min(pieceSize_, size_ - at), nullptr));
      }
    });
  }
  ~SourceHashes() { Join(); }
  void Join() {
    if (whole_.joinable()) whole_.join();
    if (pieces_.joinable()) pieces_.join();
  }
  std::vector<std::string> pieceHashes_;
  std::string wholeHash_;

 private:
  std::string HashRange(std::int64_t at, std::int64_t length, void*) {
    thread_local Digest digest(o_.reuse);
    thread_local std::vector<char> buffer;
    const std::int64_t end = at + length;
    while (at < end) {
      const auto n = static_cast<std::size_t>(std::min<std::int64_t>(end - at, kChunk));
      if (o_.hash == Hash::Mapping) {
        if (!Mapped(source_, at, n, [&](const char* p, std::size_t m) { digest.Update(p, m); })) {
          Fail("map source for hashing");
          return {};
        }
      } else {
        buffer.resize(std::min<std::size_t>(kChunk, 1024 * 1024));
        const std::size_t m = std::min(n, buffer.size());
        if (PreadUpTo(source_, buffer.data(), m, at) != m) {
          Fail("read source for hashing");
          return {};
        }
        digest.Update(buffer.data(), m);
        at += static_cast<std::int64_t>(m);
        continue;
      }
      at += static_cast<std::int64_t>(n);
    }
    return digest.Finish();
  }
  int source_;
  std::int64_t size_, pieceSize_;
  Options o_;
  std::thread whole_, pieces_;
};

// Both hashes fed from the copy's own buffers: a ring of chunks, each handed
// to the two hash threads once (not once per piece) with its place in the
// source, so that a hash thread finds the piece boundaries itself.
class BufferHashes {
 public:
  BufferHashes(std::int64_t pieceSize, bool reuse) : pieceSize_(pieceSize), piece_(reuse), whole_(reuse) {
    for (auto& b : ring_) b.resize(kChunk);
  }
  char* Take() {  // the next buffer, once both hashes are done with it
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return pending_[slot_] == 0; });
    return ring_[slot_].data();
  }
  void Hand(std::size_t n) {
    const int slot = slot_;
    {
      std::lock_guard lock(mutex_);
      pending_[slot] = 2;
    }
    slot_ = (slot_ + 1) % kSlots;
    const char* p = ring_[slot].data();
    wholeWorker_.Hand([this, p, n, slot] {
      whole_.Update(p, n);
      Release(slot);
    });
    pieceWorker_.Hand([this, p, n, slot] {
      std::size_t done = 0;
      while (done < n) {
        const auto take = static_cast<std::size_t>(std::min<std::int64_t>(pieceSize_ - inPiece_, static_cast<std::int64_t>(n - done)));
        piece_.Update(p + done, take);
        done += take;
        inPiece_ += static_cast<std::int64_t>(take);
        if (inPiece_ == pieceSize_) {
          pieceHashes_.push_back(piece_.Finish());
          inPiece_ = 0;
        }
      }
      Release(slot);
    });
  }
  void Finish() {
    wholeWorker_.Drain();
    pieceWorker_.Drain();
    if (inPiece_ > 0) pieceHashes_.push_back(piece_.Finish());
    wholeHash_ = whole_.Finish();
  }
  std::vector<std::string> pieceHashes_;
  std::string wholeHash_;

 private:
  void Release(int slot) {
    std::lock_guard lock(mutex_);
    if (--pending_[slot] == 0) freed_.notify_all();
  }
  static constexpr int kSlots = 3;
  std::int64_t pieceSize_;
  std::int64_t inPiece_ = 0;
  Digest piece_, whole_;
  std::vector<char> ring_[kSlots];
  int pending_[kSlots] = {};
  int slot_ = 0;
  std::mutex mutex_;
  std::condition_variable freed_;
  // Last: they stop before what they use goes.
  Worker wholeWorker_{kSlots};
  Worker pieceWorker_{kSlots};
};

int Split(const std::string& sourcePath, std::int64_t pieceSize, const std::string& dir, const Options& o) {
  const int source = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) {
    Fail("open " + sourcePath);
    std::fprintf(stderr, "%s\n", gFailure.c_str());
    return 1;
  }
  struct stat st;
  ::fstat(source, &st);
  const std::int64_t size = st.st_size;
  const std::string name = sourcePath.substr(sourcePath.rfind('/') + 1);
  ::posix_fadvise(source, 0, 0, POSIX_FADV_SEQUENTIAL);

  PieceNames names(dir, name, o.names);
  std::vector<std::string> pieceHashes;
  std::string wholeHash;
  {
    std::unique_ptr<SourceHashes> sourceHashes;
    std::unique_ptr<BufferHashes> bufferHashes;
    if (o.hash == Hash::Mapping || o.hash == Hash::Pread) {
      sourceHashes = std::make_unique<SourceHashes>(source, size, pieceSize, o);
    }
    if (o.hash == Hash::Buffers) bufferHashes = std::make_unique<BufferHashes>(pieceSize, o.reuse);
    Flusher flusher(o);
    std::vector<char> plain(o.copy == Copy::ReadWrite && !bufferHashes ? kChunk : 0);

    const int pieces = static_cast<int>((size + pieceSize - 1) / pieceSize);
    if (o.copy == Copy::CopyFileRange) {
      loff_t at = 0;
      for (int k = 1; k <= pieces && !Failed(); ++k) {
        const int fd = names.Create(k);
        if (fd < 0) break;
        std::int64_t left = std::min<std::int64_t>(pieceSize, size - at);
        while (left > 0) {
          const ssize_t moved = ::copy_file_range(source, &at, fd, nullptr, static_cast<std::size_t>(std::min<std::int64_t>(left, 1 << 30)), 0);
          if (moved <= 0) {
            if (moved < 0 && errno == EINTR) continue;
            Fail("copy_file_range");
            break;
          }
          left -= moved;
        }
        flusher.Piece(fd);
      }
    } else {
      // One read per chunk, whatever the piece size; the chunk is cut into
      // the pieces it falls in.
      std::int64_t at = 0, inPiece = 0;
      int k = 0, fd = -1;
      while (at < size && !Failed()) {
        char* buffer = bufferHashes ? bufferHashes->Take() : plain.data();
        const std::size_t n = PreadUpTo(source, buffer, static_cast<std::size_t>(std::min<std::int64_t>(kChunk, size - at)), at);
        if (n == 0) {
          Fail("read source");
          break;
        }
        std::size_t done = 0;
        while (done < n) {
          if (fd < 0) {
            fd = names.Create(++k);
            if (fd < 0) break;
          }
          const auto take = static_cast<std::size_t>(std::min<std::int64_t>(pieceSize - inPiece, static_cast<std::int64_t>(n - done)));
          if (!WriteAll(fd, buffer + done, take)) {
            Fail("write piece");
            break;
          }
          done += take;
          inPiece += static_cast<std::int64_t>(take);
          if (inPiece == pieceSize) {
            flusher.Piece(fd);
            fd = -1;
            inPiece = 0;
          }
        }
        if (bufferHashes) bufferHashes->Hand(n);
        at += static_cast<std::int64_t>(n);
      }
      if (fd >= 0) flusher.Piece(fd);
    }
    flusher.Finish();
    if (sourceHashes) {
      sourceHashes->Join();
      pieceHashes = std::move(sourceHashes->pieceHashes_);
      wholeHash = std::move(sourceHashes->wholeHash_);
    }
    if (bufferHashes) {
      bufferHashes->Finish();
      pieceHashes = std::move(bufferHashes->pieceHashes_);
      wholeHash = std::move(bufferHashes->wholeHash_);
    }
  }
  ::close(source);

  if (o.hash != Hash::None && !Failed()) {
    std::string text;
    for (std::size_t k = 0; k < pieceHashes.size(); ++k) text += pieceHashes[k] + "  " + names.Name(static_cast<int>(k + 1)) + "\n";
    text += wholeHash + "  " + name + "\n";
    const std::string list = name + ".sha256";
    const int fd = ::openat(names.DirFd(), list.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || !WriteAll(fd, text.data(), text.size()) || ::fsync(fd) != 0) Fail("write list");
    if (fd >= 0 && ::close(fd) != 0) Fail("close list");
  }
  // The new names are on the disk too.
  if (!Failed() && ::fsync(names.DirFd()) != 0) Fail("fsync folder");
  if (Failed()) {
    std::fprintf(stderr, "%s\n", gFailure.c_str());
    return 1;
  }
  return 0;
}

// Verify: the list's lines are "hash  name"; the last is the whole file.
int Verify(const std::string& dir, const std::string& name, int threads, bool map) {
  FILE* f = std::fopen((dir + "/" + name + ".sha256").c_str(), "r");
  if (f == nullptr) {
    std::perror("list");
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> lines;
  char line[4096];
  while (std::fgets(line, sizeof line, f)) {
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (s.size() < 67) continue;
    lines.emplace_back(s.substr(0, 64), s.substr(66));
  }
  std::fclose(f);
  if (lines.empty()) return 2;
  const std::size_t count = lines.size() - 1;

  std::atomic<bool> bad{false};
  // Reads file `k` in slices, handing each to `use`.
  auto readFile = [&](std::size_t k, const std::function<void(const char*, std::size_t)>& use,
                      std::vector<char>& buffer) {
    const int fd = ::open((dir + "/" + lines[k].second).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      bad = true;
      return;
    }
    struct stat st;
    ::fstat(fd, &st);
    if (map) {
      const auto n = static_cast<std::size_t>(st.st_size);
      for (std::size_t at = 0; at < n && !bad; at += kChunk) {
        if (!Mapped(fd, static_cast<std::int64_t>(at), std::min(kChunk, n - at), use)) bad = true;
      }
    } else {
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
      buffer.resize(1024 * 1024);
      ssize_t got;
      while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) use(buffer.data(), static_cast<std::size_t>(got));
      if (got < 0) bad = true;
    }
    ::close(fd);
  };
  auto pieceWork = [&](bool alsoWhole) {
    Digest piece(true), whole(true);
    std::vector<char> buffer;
    for (std::size_t k = 0; k < count; ++k) {
      readFile(k, [&](const char* p, std::size_t n) {
        piece.Update(p, n);
        if (alsoWhole) whole.Update(p, n);
      }, buffer);
      if (piece.Finish() != lines[k].first) bad = true;
    }
    if (alsoWhole && whole.Finish() != lines[count].first) bad = true;
  };
  if (threads == 1) {
    pieceWork(true);
  } else {
    // The whole-file hash is one sequence over every piece; it runs on its
    // own thread, reading the pieces again (from the page cache).
    std::thread wholeThread([&] {
      Digest whole(true);
      std::vector<char> buffer;
      for (std::size_t k = 0; k < count; ++k) readFile(k, [&](const char* p, std::size_t n) { whole.Update(p, n); }, buffer);
      if (whole.Finish() != lines[count].first) bad = true;
    });
    pieceWork(false);
    wholeThread.join();
  }
  if (bad) std::fprintf(stderr, "verify: a piece or the whole differs or is unreadable\n");
  return bad ? 1 : 0;
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "split" && argc >= 5) {
    Options o;
    for (int i = 5; i < argc; ++i) {
      if (!ParseOption(argv[i], o)) {
        std::fprintf(stderr, "bad option %s\n", argv[i]);
        return 2;
      }
    }
    if (o.copy == Copy::CopyFileRange && o.hash == Hash::Buffers) {
      std::fprintf(stderr, "copy=cfr has no buffers to hash: use hash=map, pread or none\n");
      return 2;
    }
    return Split(argv[2], std::atoll(argv[3]), argv[4], o);
  }
  if (command == "verify" && argc >= 4) {
    int threads = 2;
    bool map = false;
    for (int i = 4; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "threads=1") threads = 1;
      if (a == "read=map") map = true;
    }
    return Verify(argv[2], argv[3], threads, map);
  }
  std::fprintf(stderr, "usage: %s split SOURCE PIECE_SIZE DIR [option=value ...] | verify DIR NAME [threads=1|2] [read=pread|map]\n", argv[0]);
  return 2;
}
