#include "recovery/RecoveryPass.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "common/Verify.h"
#include "recovery/Gf16Region.h"
#include "recovery/Md5Lanes.h"
#include "recovery/Par2Packets.h"
#include "recovery/RecoveryFiles.h"

namespace velto {
namespace {

// A lane's chunk: one for every lane, and a chunk of each recovery slice,
// stay in the cache while MD5, CRC and every recovery slice take them.
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLanes = par2::Md5Lanes::kCount;
constexpr auto kReportEvery = std::chrono::milliseconds(20);
// The recovery sums are added a column of this many bytes at a time: a
// column of each input stays in L2 while every recovery slice takes it, and
// each slice's column is read and written once for all the inputs.
constexpr std::size_t kColumn = 8 * 1024;
static_assert(kColumn % 128 == 0, "columns start where arranged blocks start");

RecoveryError Changed(const std::string& path) {
  return RecoveryError::Data(path, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece changed while it was read."));
}

struct LineDelete {
  void operator()(std::byte* bytes) const {
    ::operator delete[](bytes, std::align_val_t{CacheLineAllocator<std::byte>::kLine});
  }
};

// Adding is xor, a word at a time.
void AddInto(SliceBytes& sum, const SliceBytes& part) {
  std::size_t i = 0;
  for (; i + 8 <= sum.size(); i += 8) {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, sum.data() + i, 8);
    std::memcpy(&b, part.data() + i, 8);
    a ^= b;
    std::memcpy(sum.data() + i, &a, 8);
  }
  for (; i < sum.size(); ++i) sum[i] ^= part[i];
}

// Adds every lane's chunk at `at` into every recovery slice, a column at a
// time; `multipliers` hold kLanes for each slice in turn. A lane that ends
// within a column adds its part on its own.
void AddLanes(const std::vector<gf16::RegionMultiplier>& multipliers, const par2::Md5Lanes::Inputs& inputs,
              std::uint64_t at, std::vector<SliceBytes>& slices) {
  std::size_t longest = 0;
  for (const auto& input : inputs) longest = std::max(longest, input.size());
  std::array<const std::byte*, kLanes> sources{};
  std::array<const gf16::RegionMultiplier*, kLanes> chosen{};
  for (std::size_t column = 0; column < longest; column += kColumn) {
    const std::size_t bytes = std::min(kColumn, longest - column);
    for (std::size_t e = 0; e < slices.size(); ++e) {
      std::byte* sum = slices[e].data() + at + column;
      std::size_t whole = 0;
      for (std::size_t l = 0; l < kLanes; ++l) {
        const std::size_t size = inputs[l].size();
        if (size <= column) continue;
        const gf16::RegionMultiplier& multiplier = multipliers[e * kLanes + l];
        // A column of odd length ends a piece in the middle of a word.
        if (size - column < bytes || bytes % 2 == 1) {
          multiplier.MulAddAt(at + column, inputs[l].data() + column, sum, std::min(size - column, bytes));
          continue;
        }
        sources[whole] = inputs[l].data() + column;
        chosen[whole++] = &multiplier;
      }
      if (whole == 0) continue;
      gf16::RegionMultiplier::MulAddSum(std::span(chosen).first(whole), std::span(sources).first(whole), sum,
                                        bytes);
    }
  }
}

}  // namespace

SharedPass::SharedPass(std::uint64_t total, RecoveryProgress progress)
    : total_(total), progress_(std::move(progress)) {}

std::size_t SharedPass::Workers(std::size_t wanted) {
  const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
  return std::max<std::size_t>(1, std::min({wanted, cores, kMostWorkers}));
}

bool SharedPass::Report() {
  if (progress_ && !stopped_ && !progress_(done_.load(), total_)) {
    stopped_ = true;
    ending_ = true;
  }
  return !ending_;
}

bool SharedPass::Advance(std::size_t worker, std::uint64_t bytes) {
  done_ += bytes;
  if (worker == 0) Report();
  return !ending_;
}

RecoveryError SharedPass::Run(std::size_t workers,
                              const std::function<RecoveryError(std::size_t worker)>& body) {
  VELTO_VERIFY(workers >= 1);
  std::vector<RecoveryError> errors(workers);
  // No exception leaves a thread: out of memory there is a failure.
  const auto work = [&](std::size_t worker) {
    try {
      errors[worker] = body(worker);
    } catch (const std::bad_alloc&) {
      errors[worker] = RecoveryError::Data({}, VELTO_RECOVERY_TEXT("velto::RecoveryError", "Out of memory."));
    }
    if (errors[worker].failed()) ending_ = true;
  };
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t running = 0;
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) {
    // A thread that cannot start leaves its share to the others: the work
    // is handed out as it is taken.
    try {
      threads.emplace_back([&, w] {
        work(w);
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_all();
      });
      const std::lock_guard lock(mutex);
      ++running;
    } catch (const std::system_error&) {
      break;
    }
  }
  work(0);
  {
    std::unique_lock lock(mutex);
    while (running > 0) {
      finished.wait_for(lock, kReportEvery);
      lock.unlock();
      Report();
      lock.lock();
    }
  }
  for (std::thread& thread : threads) thread.join();
  // What the other threads did after the caller's last report.
  Report();
  for (const RecoveryError& error : errors) {
    if (error.failed()) return error;
  }
  if (stopped_) return RecoveryError::Stopped();
  return {};
}

namespace {

// One worker of a reading: what it needs is had before any thread starts.
struct PassWorker {
  // Read into before it is looked at: left uninitialised, as a split hands
  // over thousands of small ranges; on a cache line, for the kernels.
  std::unique_ptr<std::byte[], LineDelete> buffer{static_cast<std::byte*>(
      ::operator new[](kLanes * kChunk, std::align_val_t{CacheLineAllocator<std::byte>::kLine}))};
  par2::Md5Lanes lanes;
  std::vector<gf16::RegionMultiplier> multipliers;
  std::vector<SliceBytes> slices;  // of workers after the first
};

// Up to sixteen pieces, read side by side by one worker through the MD5
// lanes, into the recovery slices when there are any.
class LaneGroup {
 public:
  LaneGroup(const PassPieces& p, PassWorker& me, std::size_t first, std::vector<SliceBytes>* slices)
      : p_(p), me_(me), first_(first), used_(std::min(kLanes, p.names.size() - first)), slices_(slices) {}

  RecoveryError Open() {
    me_.multipliers.clear();
    for (std::size_t l = 0; l < used_; ++l) {
      const std::size_t i = first_ + l;
      if (auto error = files_[l].Open(JoinPath(p_.folder, p_.names[i])); error.failed()) return error;
      if (files_[l].size() != p_.lengths[i]) return Changed(files_[l].path());
      longest_ = std::max(longest_, p_.lengths[i]);
      me_.lanes.Reset(l);
    }
    // Slice after slice, every lane's for each (unused lanes' too).
    for (std::size_t e = 0; slices_ != nullptr && e < p_.recoveryCount; ++e) {
      for (std::size_t l = 0; l < kLanes; ++l) {
        const auto exponent = static_cast<std::uint32_t>(e);
        me_.multipliers.emplace_back(l < used_ ? gf16::Power(p_.constants[first_ + l], exponent) : 0);
      }
    }
    return {};
  }

  // Every chunk in turn; `goOn` turns false when the pass is given up.
  RecoveryError ReadAll(SharedPass& pass, std::size_t worker, PieceTap* tap, std::vector<PieceSums>& sums,
                        bool& goOn) {
    // The first chunk is the head, whose hash is checked against the one
    // the set's ids were made from.
    for (std::uint64_t at = 0; at < longest_;) {
      const std::uint64_t step = at == 0 ? par2::kFirstHashBytes : kChunk;
      par2::Md5Lanes::Inputs inputs{};
      std::uint64_t bytes = 0;
      if (auto error = ReadChunk(at, step, inputs, bytes); error.failed()) return error;
      Take(at, inputs, tap);
      if (at == 0) {
        for (std::size_t l = 0; l < used_; ++l) sums[first_ + l].head = me_.lanes.Digest(l);
      }
      at += step;
      goOn = pass.Advance(worker, bytes);
      if (!goOn) return {};
    }
    return {};
  }

  void Finish(PieceTap* tap, std::vector<PieceSums>& sums) {
    for (std::size_t l = 0; l < used_; ++l) {
      PieceSums& piece = sums[first_ + l];
      const std::uint64_t padding = p_.sliceSize - p_.lengths[first_ + l];
      piece.file = me_.lanes.Digest(l);
      piece.slice = me_.lanes.Digest(l, padding);
      piece.sliceCrc = par2::Crc32UpdateZeros(crc_[l], padding);
      if (tap != nullptr) tap->End(p_.first + first_ + l);
    }
  }

 private:
  RecoveryError ReadChunk(std::uint64_t at, std::uint64_t step, par2::Md5Lanes::Inputs& inputs,
                          std::uint64_t& bytes) {
    for (std::size_t l = 0; l < used_; ++l) {
      const std::uint64_t length = p_.lengths[first_ + l];
      if (at >= length) continue;
      const std::span into(me_.buffer.get() + l * kChunk, static_cast<std::size_t>(std::min(step, length - at)));
      std::size_t got = 0;
      if (auto error = files_[l].ReadAt(at, into, got); error.failed()) return error;
      if (got != into.size()) return Changed(files_[l].path());
      inputs[l] = into;
      bytes += got;
    }
    return {};
  }

  void Take(std::uint64_t at, const par2::Md5Lanes::Inputs& inputs, PieceTap* tap) {
    me_.lanes.Update(inputs);
    for (std::size_t l = 0; l < used_; ++l) {
      if (inputs[l].empty()) continue;
      if (tap != nullptr) tap->Bytes(p_.first + first_ + l, inputs[l]);
      crc_[l] = par2::Crc32Update(crc_[l], inputs[l]);
    }
    if (slices_ != nullptr) AddLanes(me_.multipliers, inputs, at, *slices_);
  }

  const PassPieces& p_;
  PassWorker& me_;
  std::size_t first_;
  std::size_t used_;
  std::vector<SliceBytes>* slices_;
  std::array<InputFile, kLanes> files_;
  std::array<std::uint32_t, kLanes> crc_{};
  std::uint64_t longest_ = 0;
};

std::vector<std::unique_ptr<PassWorker>> PassWorkers(const PassPieces& p, std::size_t workers, bool recovery) {
  std::vector<std::unique_ptr<PassWorker>> state;
  for (std::size_t w = 0; w < workers; ++w) {
    state.push_back(std::make_unique<PassWorker>());
    if (!recovery) continue;
    state.back()->multipliers.reserve(kLanes * p.recoveryCount);
    if (w > 0) state.back()->slices.assign(p.recoveryCount, SliceBytes(p.sliceSize));
  }
  return state;
}

}  // namespace

RecoveryError ReadPieces(const PassPieces& p, SharedPass& pass, std::size_t workers,
                         std::vector<PieceSums>& sums, std::vector<SliceBytes>* recovery,
                         PieceTap* tap) {
  const std::size_t count = p.names.size();
  const std::size_t groups = (count + kLanes - 1) / kLanes;
  workers = std::clamp<std::size_t>(workers, 1, groups);
  VELTO_VERIFY(tap == nullptr || workers == 1);
  sums.assign(count, {});
  const std::vector<std::unique_ptr<PassWorker>> state = PassWorkers(p, workers, recovery != nullptr);
  std::atomic<std::size_t> nextGroup{0};
  const auto body = [&](std::size_t worker) -> RecoveryError {
    PassWorker& me = *state[worker];
    std::vector<SliceBytes>* slices = recovery == nullptr ? nullptr : worker == 0 ? recovery : &me.slices;
    for (std::size_t first = kLanes * nextGroup++; first < count; first = kLanes * nextGroup++) {
      LaneGroup group(p, me, first, slices);
      bool goOn = true;
      if (auto error = group.Open(); error.failed()) return error;
      if (auto error = group.ReadAll(pass, worker, tap, sums, goOn); error.failed() || !goOn) return error;
      group.Finish(tap, sums);
    }
    return {};
  };
  if (auto error = pass.Run(workers, body); error.failed()) return error;
  if (recovery != nullptr) {
    for (std::size_t w = 1; w < workers; ++w) {
      for (std::size_t e = 0; e < p.recoveryCount; ++e) AddInto((*recovery)[e], state[w]->slices[e]);
    }
  }
  return {};
}

std::size_t StripeAdder::GroupSize(std::size_t pieceCount, std::size_t workers) {
  return std::clamp<std::size_t>((pieceCount + workers - 1) / std::max<std::size_t>(workers, 1), 1, kMostInGroup);
}

StripeAdder::StripeAdder(const PassPieces& pieces, std::size_t workers, std::size_t width)
    : pieces_(pieces),
      width_(width),
      stride_((width + CacheLineAllocator<std::byte>::kLine - 1) / CacheLineAllocator<std::byte>::kLine *
              CacheLineAllocator<std::byte>::kLine),
      group_(GroupSize(pieces.names.size(), workers)),
      workers_(std::clamp<std::size_t>(workers, 1, (pieces.names.size() + group_ - 1) / group_)) {
  for (std::size_t w = 0; w < workers_.size(); ++w) {
    workers_[w].inputs.resize(group_ * stride_);
    workers_[w].multipliers.reserve(group_ * pieces.recoveryCount);
    if (w > 0) workers_[w].stripes.assign(pieces.recoveryCount, SliceBytes(width));
  }
}

RecoveryError StripeAdder::ReadGroup(Worker& me, std::size_t first, std::uint64_t start,
                                     std::uint64_t& bytes) const {
  const PassPieces& p = pieces_;
  const std::size_t count = std::min(group_, p.names.size() - first);
  me.multipliers.clear();
  for (std::size_t e = 0; e < p.recoveryCount; ++e) {
    for (std::size_t g = 0; g < count; ++g) {
      me.multipliers.emplace_back(gf16::Power(p.constants[first + g], static_cast<std::uint32_t>(e)));
    }
  }
  for (std::size_t g = 0; g < count; ++g) {
    const std::size_t i = first + g;
    std::byte* input = me.inputs.data() + g * stride_;
    // Past its end a piece is padded with zeros, whose products add nothing.
    const std::uint64_t left = p.lengths[i] - std::min(start, p.lengths[i]);
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(width_, left));
    std::fill(input + want, input + width_, std::byte{0});
    if (want == 0) continue;
    const std::string path = JoinPath(p.folder, p.names[i]);
    InputFile file;
    if (auto error = file.Open(path); error.failed()) return error;
    std::size_t got = 0;
    if (auto error = file.ReadAt(start, std::span(input, want), got); error.failed()) return error;
    if (got != want) {
      return RecoveryError::Data(
          path, VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece is shorter than when it was written."));
    }
    bytes += want;
  }
  // Every input takes part in a sum for every recovery slice.
  for (std::size_t g = 0; g < count; ++g) {
    gf16::RegionMultiplier::Arrange(gf16::BestKernel(), me.inputs.data() + g * stride_, width_);
  }
  return {};
}

void StripeAdder::AddGroup(Worker& me, std::size_t first, std::vector<SliceBytes>& stripes) const {
  const std::size_t count = std::min(group_, pieces_.names.size() - first);
  std::array<const std::byte*, kMostInGroup> sources{};
  std::array<const gf16::RegionMultiplier*, kMostInGroup> multipliers{};
  for (std::size_t column = 0; column < width_; column += kColumn) {
    for (std::size_t g = 0; g < count; ++g) sources[g] = me.inputs.data() + g * stride_ + column;
    const std::size_t bytes = std::min(kColumn, width_ - column);
    for (std::size_t e = 0; e < stripes.size(); ++e) {
      for (std::size_t g = 0; g < count; ++g) multipliers[g] = &me.multipliers[e * count + g];
      gf16::RegionMultiplier::MulAddSum(std::span(multipliers).first(count), std::span(sources).first(count),
                                        stripes[e].data() + column, bytes, gf16::RegionMultiplier::Layout::Arranged);
    }
  }
}

RecoveryError StripeAdder::Add(SharedPass& pass, std::uint64_t start, std::vector<SliceBytes>& stripes) {
  VELTO_VERIFY(stripes.size() == pieces_.recoveryCount);
  for (const auto& stripe : stripes) VELTO_VERIFY(stripe.size() == width_);
  for (std::size_t w = 1; w < workers_.size(); ++w) {
    for (auto& stripe : workers_[w].stripes) std::fill(stripe.begin(), stripe.end(), std::byte{0});
  }
  std::atomic<std::size_t> nextGroup{0};
  const auto body = [&](std::size_t worker) -> RecoveryError {
    Worker& me = workers_[worker];
    std::vector<SliceBytes>& sums = worker == 0 ? stripes : me.stripes;
    for (;;) {
      const std::size_t first = group_ * nextGroup++;
      if (first >= pieces_.names.size()) return {};
      std::uint64_t bytes = 0;
      if (auto error = ReadGroup(me, first, start, bytes); error.failed()) return error;
      AddGroup(me, first, sums);
      if (!pass.Advance(worker, bytes)) return {};
    }
  };
  if (auto error = pass.Run(workers_.size(), body); error.failed()) return error;
  for (std::size_t w = 1; w < workers_.size(); ++w) {
    for (std::size_t e = 0; e < pieces_.recoveryCount; ++e) AddInto(stripes[e], workers_[w].stripes[e]);
  }
  return {};
}

}  // namespace velto
