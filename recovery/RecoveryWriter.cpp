/*
 * Builds a recovery set made of one index file and one volume per recovery slice, where each piece
 * fills one slice padded with zeros. Every piece's head hash must be given first; the last one
 * given makes State::Number build the file descriptions and each piece's slice number. Bytes then
 * arrive through Feed, in order and one piece at a time, or through ReadPieces. Either way each
 * piece's hashes and CRC are recorded and its head is checked again. When all recovery slices fit
 * the memory budget they are summed as bytes arrive. Otherwise Finish reads the pieces again and
 * encodes them stripe by stripe. Finish writes every file and places them only once all of them
 * are written.
 */
#include "recovery/RecoveryWriter.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

#include "common/Verify.h"
#include "recovery/Checksums.h"
#include "recovery/Gf16Region.h"
#include "recovery/Md5Lanes.h"
#include "recovery/RecoveryFiles.h"
#include "recovery/SetDescription.h"

namespace velto {
namespace {

// Encoding works through a fed chunk in blocks that stay in the cache while
// every recovery slice takes its share.
constexpr std::size_t kEncodeBlock = 64 * 1024;

// What is known of one piece: its given head hash, how many bytes were fed, the running hashes and
// CRC, and whether all its bytes are in.
struct PieceProgress {
  std::optional<par2::Hash> headHash;
  std::uint64_t fed = 0;
  std::optional<par2::Md5> md5;  // of the piece so far
  std::optional<par2::Md5> headCheck;  // the fed head, against the one given
  std::uint32_t crc = 0;
  bool done = false;
};

// The hashes of the recovery slice packets, taken as the slices are written:
// sixteen volumes side by side through the MD5 lanes, as a volume is as
// large as a piece.
class VolumeHashes {
 public:
  // Volumes go to lane sets a group at a time; volume e uses lane e % kCount of set e / kCount.
  // With sixteen lanes, 20 volumes take two sets, and the second set uses only lanes 0 to 3. Each
  // lane starts with the packet bytes that come before its slice.
  VolumeHashes(const par2::Hash& setId, std::size_t count) : count_(count) {
    for (std::size_t first = 0; first < count; first += par2::Md5Lanes::kCount) {
      lanes_.push_back(std::make_unique<par2::Md5Lanes>());
      par2::Md5Lanes::Inputs starts{};
      // These own the start bytes that the spans in `starts` point at, until the Update below has
      // read them.
      std::vector<std::vector<std::byte>> bytes;
      for (std::size_t l = 0; l < par2::Md5Lanes::kCount && first + l < count; ++l) {
        bytes.push_back(par2::RecoverySliceHashStart(setId, static_cast<std::uint32_t>(first + l)));
        starts[l] = bytes.back();
      }
      lanes_.back()->Update(starts);
    }
  }
  // The next bytes of every slice: parts[e] of slice e.
  void Update(const std::vector<std::span<const std::byte>>& parts) {
    // parts must hold one span per volume; lanes past count_ in the last set get empty spans.
    for (std::size_t first = 0; first < count_; first += par2::Md5Lanes::kCount) {
      par2::Md5Lanes::Inputs inputs{};
      for (std::size_t l = 0; l < par2::Md5Lanes::kCount && first + l < count_; ++l) inputs[l] = parts[first + l];
      lanes_[first / par2::Md5Lanes::kCount]->Update(inputs);
    }
  }
  // Only complete once every byte of slice e has been passed to Update.
  par2::Hash Of(std::size_t e) const {
    return lanes_[e / par2::Md5Lanes::kCount]->Digest(e % par2::Md5Lanes::kCount);
  }

 private:
  std::size_t count_;
  std::vector<std::unique_ptr<par2::Md5Lanes>> lanes_;
};

}  // namespace

// The writer's whole state; the members below move it from heads, through feeding or reading, to
// writing the files.
struct RecoveryWriter::State {
  std::string folder;
  std::string setName;
  std::vector<RecoveryPiece> pieces;
  std::size_t recoveryCount = 0;
  std::uint64_t memoryBudget = 0;
  std::uint64_t sliceSize = 0;
  bool inMemory = false;

  std::vector<PieceProgress> progress;
  std::size_t headsGiven = 0;
  // Set when Feed starts a piece; Feed moves to another piece only after this one is done.
  std::optional<std::size_t> current;  // the piece being fed
  // Slice number of each piece, once every head is known.
  std::vector<std::size_t> sliceOf;
  // Filled by Number with one zeroed slice per recovery slice, only when encoding in memory; Feed
  // and ReadPieces add into it.
  std::vector<SliceBytes> recovery;  // in memory only
  // One multiplier per recovery slice for the piece being fed, made from that piece's slice
  // constant.
  std::vector<gf16::RegionMultiplier> multipliers;  // the current piece's
  par2::SetDescription set;
  // The reading of the pieces by ReadPieces and a later EncodeFromDisk.
  std::unique_ptr<SharedPass> pass;

  void Number();
  PassPieces ForPass(std::size_t first, std::size_t count) const;
  std::uint64_t BytesOf(std::size_t first, std::size_t count) const;
  // What a reading of pieces [first, first + sums.size()) gave.
  RecoveryError Record(std::size_t first, const std::vector<PieceSums>& sums);
  RecoveryError WriteFiles(RecoveryOutputs& outputs);
  RecoveryError WriteVolumes(std::vector<AppendingOutput>& files);
  RecoveryError EncodeFromDisk(std::span<AppendingOutput> volumes, VolumeHashes& hashes);
};

std::uint64_t RecoveryWriter::HeadBytes(std::uint64_t pieceLength) {
  // The head is the first kFirstHashBytes of a piece, or the whole piece when it is shorter.
  return std::min(pieceLength, par2::kFirstHashBytes);
}

RecoveryWriter::RecoveryWriter(std::string folder, std::string setName,
                               std::vector<RecoveryPiece> pieces, std::size_t recoveryCount,
                               std::uint64_t memoryBudget)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  // Pieces and recovery slices are limited to 1 to 32768 each.
  VELTO_VERIFY(!pieces.empty() && pieces.size() <= 32768);
  VELTO_VERIFY(recoveryCount >= 1 && recoveryCount <= 32768);
  s.folder = std::move(folder);
  s.setName = std::move(setName);
  s.pieces = std::move(pieces);
  s.recoveryCount = recoveryCount;
  s.memoryBudget = memoryBudget;
  std::uint64_t largest = 0;
  for (const RecoveryPiece& piece : s.pieces) {
    VELTO_VERIFY(piece.length > 0);
    largest = std::max(largest, piece.length);
  }
  // Slices are a whole number of 4-byte words: a largest piece of 10 bytes gives a slice size of
  // 12.
  s.sliceSize = (largest + 3) / 4 * 4;
  // Decided once here, from the largest piece, so every later call takes the same path.
  s.inMemory = EncodesWhileFed(largest, recoveryCount, memoryBudget);
  s.progress.resize(s.pieces.size());
}

RecoveryWriter::~RecoveryWriter() = default;

bool RecoveryWriter::EncodesWhileFed(std::uint64_t largestPiece, std::size_t count, std::uint64_t memoryBudget) {
  // All recovery slices must fit the budget at once: a largest piece of 1,000,000 bytes with 10
  // slices fits 64 MiB, because 1,000,000 ≤ 67,108,864 / 10. A count of 0 is answered false before
  // the division.
  return count > 0 && (largestPiece + 3) / 4 * 4 <= memoryBudget / count;
}

std::uint64_t RecoveryWriter::SliceSize() const { return state_->sliceSize; }
bool RecoveryWriter::EncodesWhileFed() const { return state_->inMemory; }

std::vector<std::string> RecoveryWriter::OutputNames() const {
  std::vector<std::string> names{par2::IndexName(state_->setName)};
  for (std::size_t e = 0; e < state_->recoveryCount; ++e) {
    names.push_back(par2::VolumeName(state_->setName, e, state_->recoveryCount));
  }
  return names;
}

RecoveryError RecoveryWriter::SetHead(std::size_t piece, std::span<const std::byte> head) {
  VELTO_VERIFY(piece < state_->pieces.size());
  VELTO_VERIFY(head.size() == HeadBytes(state_->pieces[piece].length));
  SetHeadHash(piece, par2::Md5Of(head));
  return {};
}

void RecoveryWriter::SetHeadHash(std::size_t piece, const par2::Hash& hash) {
  State& s = *state_;
  VELTO_VERIFY(piece < s.pieces.size());
  // Each head may be given only once, so headsGiven reaches the piece count exactly when every
  // piece has one.
  VELTO_VERIFY(!s.progress[piece].headHash);
  s.progress[piece].headHash = hash;
  if (++s.headsGiven == s.pieces.size()) s.Number();
}

void RecoveryWriter::State::Number() {
  // The file ids, and so the slice numbers, need only the heads.
  set.sliceSize = sliceSize;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    par2::FileDescription file;
    file.first16kHash = *progress[i].headHash;
    file.length = pieces[i].length;
    file.name = pieces[i].name;
    file.fileId = par2::FileIdOf(file.first16kHash, file.length, file.name);
    set.files.push_back(file);
  }
  // The ids are kept in piece order before Seal. Afterwards each piece's slice number is looked up
  // by its id, as its position in set.files.
  std::vector<par2::Hash> ids;
  for (const auto& file : set.files) ids.push_back(file.fileId);
  set.Seal();
  std::map<par2::Hash, std::size_t> sliceOfId;
  for (std::size_t k = 0; k < set.files.size(); ++k) sliceOfId[set.files[k].fileId] = k;
  sliceOf.resize(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) sliceOf[i] = sliceOfId.at(ids[i]);
  if (inMemory) {
    recovery.assign(recoveryCount, SliceBytes(sliceSize));
  }
}

RecoveryError RecoveryWriter::Feed(std::size_t piece, std::uint64_t offset,
                                   std::span<const std::byte> bytes) {
  State& s = *state_;
  VELTO_VERIFY(s.headsGiven == s.pieces.size());
  VELTO_VERIFY(piece < s.pieces.size());
  PieceProgress& p = s.progress[piece];
  // Bytes must come in order with no gaps and must not run past the piece's length.
  VELTO_VERIFY(!p.done && offset == p.fed && offset + bytes.size() <= s.pieces[piece].length);
  // A new piece starts a fresh MD5. Recovery slice e takes the piece times its slice constant
  // raised to e.
  if (s.current != piece) {
    VELTO_VERIFY(!s.current || s.progress[*s.current].done);
    s.current = piece;
    p.md5.emplace();
    if (s.inMemory) {
      s.multipliers.clear();
      const gf16::Element constant = gf16::InputConstant(s.sliceOf[piece]);
      for (std::size_t e = 0; e < s.recoveryCount; ++e) {
        s.multipliers.emplace_back(gf16::Power(constant, static_cast<std::uint32_t>(e)));
      }
    }
  }
  const std::uint64_t length = s.pieces[piece].length;
  const std::uint64_t headLength = HeadBytes(length);
  // Only the part that lies inside the head is checked: with a head of 16384 bytes, 1000 bytes fed
  // at offset 16000 give their first 384 bytes.
  if (offset < headLength) {
    if (!p.headCheck) p.headCheck.emplace();
    p.headCheck->Update(bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(
        bytes.size(), headLength - offset))));
  }
  p.md5->Update(bytes);
  p.crc = par2::Crc32Update(p.crc, bytes);
  if (s.inMemory) {
    // Each block is added into every recovery slice at the same offset before the next block, so
    // it stays in the cache.
    for (std::size_t at = 0; at < bytes.size(); at += kEncodeBlock) {
      const std::size_t step = std::min(kEncodeBlock, bytes.size() - at);
      for (std::size_t e = 0; e < s.recoveryCount; ++e) {
        s.multipliers[e].MulAddAt(offset + at, bytes.data() + at,
                                  s.recovery[e].data() + offset + at, step);
      }
    }
  }
  p.fed += bytes.size();
  // True only for the feed that crosses the end of the head, so the head is checked once.
  if (offset < headLength && p.fed >= headLength) {
    if (p.headCheck->Finish() != *p.headHash) {
      return RecoveryError::Data(
          JoinPath(s.folder, s.pieces[piece].name),
          VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece's first bytes changed after they were read."));
    }
  }
  // The slice MD5 is copied from the piece MD5 before the piece's hash is finished, so no byte is
  // hashed twice.
  if (p.fed == length) {
    // One pass gives both hashes: the piece's, and the slice's with its
    // zero padding.
    par2::Md5 slice(*p.md5);
    // The zeros pad the piece to the slice: a 10-byte piece in 12-byte slices gets 2 zeros, and so
    // does its CRC.
    slice.UpdateZeros(s.sliceSize - length);
    par2::FileDescription& file = s.set.files[s.sliceOf[piece]];
    file.fileHash = p.md5->Finish();
    p.md5.reset();
    par2::SliceChecksums checksums;
    checksums.fileId = file.fileId;
    checksums.slices.push_back({slice.Finish(), par2::Crc32UpdateZeros(p.crc, s.sliceSize - length)});
    // Grown here because pieces can finish in any order.
    if (s.set.checksums.size() < s.set.files.size()) s.set.checksums.resize(s.set.files.size());
    s.set.checksums[s.sliceOf[piece]] = std::move(checksums);
    p.done = true;
  }
  return {};
}

// What a pass needs for pieces [first, first + count): names, lengths and the constant of each
// slice.
PassPieces RecoveryWriter::State::ForPass(std::size_t first, std::size_t count) const {
  PassPieces p;
  p.first = first;
  p.folder = folder;
  for (std::size_t i = first; i < first + count; ++i) {
    p.names.push_back(pieces[i].name);
    p.lengths.push_back(pieces[i].length);
    p.constants.push_back(gf16::InputConstant(sliceOf[i]));
  }
  p.recoveryCount = recoveryCount;
  p.sliceSize = sliceSize;
  return p;
}

std::uint64_t RecoveryWriter::State::BytesOf(std::size_t first, std::size_t count) const {
  std::uint64_t bytes = 0;
  for (std::size_t i = first; i < first + count; ++i) bytes += pieces[i].length;
  return bytes;
}

RecoveryError RecoveryWriter::State::Record(std::size_t first, const std::vector<PieceSums>& sums) {
  set.checksums.resize(set.files.size());
  for (std::size_t n = 0; n < sums.size(); ++n) {
    const std::size_t i = first + n;
    // A head read now that differs from the hash given earlier means the piece changed in between.
    if (sums[n].head != *progress[i].headHash) {
      return RecoveryError::Data(
          JoinPath(folder, pieces[i].name),
          VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece's first bytes changed after they were read."));
    }
    par2::FileDescription& file = set.files[sliceOf[i]];
    file.fileHash = sums[n].file;
    par2::SliceChecksums checksums;
    checksums.fileId = file.fileId;
    checksums.slices.push_back({sums[n].slice, sums[n].sliceCrc});
    set.checksums[sliceOf[i]] = std::move(checksums);
    // Marked fully fed so that Finish finds every piece done.
    progress[i].fed = pieces[i].length;
    progress[i].done = true;
  }
  return {};
}

RecoveryError RecoveryWriter::ReadPieces(const RecoveryProgress& progress) {
  State& s = *state_;
  VELTO_VERIFY(s.headsGiven == s.pieces.size() && !s.current && !s.pass);
  for (const PieceProgress& p : s.progress) VELTO_VERIFY(!p.done);
  // The whole-set read needs every head known and no piece fed or read before.
  const std::uint64_t bytes = s.BytesOf(0, s.pieces.size());
  // Encoding from the disk reads every piece a second time.
  s.pass = std::make_unique<SharedPass>(s.inMemory ? bytes : 2 * bytes, progress);
  // Each worker that encodes adds up recovery slices of its own.
  const std::size_t workers =
      SharedPass::Workers(!s.inMemory || 2 * s.recoveryCount * s.sliceSize <= s.memoryBudget ? 2 : 1);
  std::vector<PieceSums> sums;
  if (auto error = velto::ReadPieces(s.ForPass(0, s.pieces.size()), *s.pass, workers, sums,
                                     s.inMemory ? &s.recovery : nullptr);
      error.failed()) {
    return error;
  }
  return s.Record(0, sums);
}

RecoveryError RecoveryWriter::ReadPieces(std::size_t first, std::size_t count, const RecoveryProgress& progress,
                                         PieceTap* tap) {
  State& s = *state_;
  VELTO_VERIFY(s.headsGiven == s.pieces.size() && !s.current && !s.pass);
  VELTO_VERIFY(count > 0 && first < s.pieces.size() && count <= s.pieces.size() - first);
  for (std::size_t i = first; i < first + count; ++i) VELTO_VERIFY(!s.progress[i].done);
  // A range of pieces gets a pass of its own with one worker; s.pass stays empty, so Finish makes
  // one later if encoding from disk.
  SharedPass pass(s.BytesOf(first, count), progress);
  std::vector<PieceSums> sums;
  if (auto error =
          velto::ReadPieces(s.ForPass(first, count), pass, 1, sums, s.inMemory ? &s.recovery : nullptr, tap);
      error.failed()) {
    return error;
  }
  return s.Record(first, sums);
}

RecoveryError RecoveryWriter::Finish(RecoveryOutputs& outputs, const RecoveryProgress& progress) {
  State& s = *state_;
  for (const PieceProgress& p : s.progress) VELTO_VERIFY(p.done);
  // Pieces that came by Feed and are not encoded in memory still need a pass for EncodeFromDisk to
  // read them again.
  if (!s.inMemory && !s.pass) s.pass = std::make_unique<SharedPass>(s.BytesOf(0, s.pieces.size()), progress);
  return s.WriteFiles(outputs);
}

RecoveryError RecoveryWriter::State::WriteFiles(RecoveryOutputs& outputs) {
  // The index first, then one volume per slice; each written whole under a
  // name of its own, and all placed only once every one is.
  std::vector<AppendingOutput> files(recoveryCount + 1);
  std::vector<std::string> names;
  for (std::size_t f = 0; f < files.size(); ++f) {
    // File 0 is the index; file f ≥ 1 is the volume of recovery slice f − 1.
    names.push_back(JoinPath(folder, f == 0 ? par2::IndexName(setName)
                                            : par2::VolumeName(setName, f - 1, recoveryCount)));
    std::unique_ptr<RecoveryOutput> made;
    if (auto error = outputs.Create(names.back(), made); error.failed()) return error;
    files[f] = AppendingOutput(std::move(made));
  }
  if (auto error = WriteVolumes(files); error.failed()) return error;
  std::vector<std::string> placed;
  for (std::size_t f = 0; f < files.size(); ++f) {
    // A failure while placing removes the files placed so far, so a partial set is not left under
    // the final names.
    if (auto error = files[f]->Place(); error.failed()) {
      for (const std::string& path : placed) RemoveQuietly(path);
      return error;
    }
    placed.push_back(names[f]);
  }
  return outputs.FlushFolder(folder);
}

// Each volume: its recovery slice, then the critical packets and the
// creator, as the stock tool lays out a one-slice volume.
RecoveryError RecoveryWriter::State::WriteVolumes(std::vector<AppendingOutput>& files) {
  // Every file, the index included, ends with the same critical packets and creator packet.
  const std::vector<std::byte> critical = par2::CriticalPackets(set);
  const std::vector<std::byte> creator = par2::CreatorPacket(set.setId);
  std::span<AppendingOutput> volumes(files.data() + 1, recoveryCount);
  VolumeHashes hashes(set.setId, recoveryCount);
  if (inMemory) {
    // In memory the slices are whole, so their hashes are finished before any header is written.
    hashes.Update({recovery.begin(), recovery.end()});
    for (std::size_t e = 0; e < recoveryCount; ++e) {
      const auto header = par2::RecoverySliceHeader(set.setId, static_cast<std::uint32_t>(e),
                                                    sliceSize, hashes.Of(e));
      if (auto error = volumes[e].Append(header); error.failed()) return error;
      if (auto error = volumes[e].Append(recovery[e]); error.failed()) return error;
    }
  } else {
    if (auto error = EncodeFromDisk(volumes, hashes); error.failed()) return error;
  }
  for (AppendingOutput& file : files) {
    if (auto error = file.Append(critical); error.failed()) return error;
    if (auto error = file.Append(creator); error.failed()) return error;
  }
  return {};
}

RecoveryError RecoveryWriter::State::EncodeFromDisk(std::span<AppendingOutput> volumes, VolumeHashes& hashes) {
  // The header carries the hash of the data, so it is written last, over a
  // placeholder of its size.
  const std::array<std::byte, par2::kHeaderBytes + 4> placeholder{};
  for (AppendingOutput& volume : volumes) {
    if (auto error = volume.Append(placeholder); error.failed()) return error;
  }
  // One stripe of every recovery slice, plus one for each piece of its
  // group to read into, per worker.
  const std::size_t workers = SharedPass::Workers(SharedPass::kMostWorkers);
  // A stripe is sized so that each worker's sums and group buffers fit the budget: 64 MiB, 2
  // workers, 10 slices and a group of 6 give 67,108,864 / 2 / 16 = 2,097,152 bytes, rounded down
  // to a multiple of 64 and never below 4096.
  const std::size_t group = StripeAdder::GroupSize(pieces.size(), workers);
  const std::uint64_t stripe =
      std::max<std::uint64_t>(4096, memoryBudget / workers / (recoveryCount + group) / 64 * 64);
  const std::size_t width = static_cast<std::size_t>(std::min(stripe, sliceSize));
  std::vector<SliceBytes> sums(recoveryCount, SliceBytes(width));
  const PassPieces p = ForPass(0, pieces.size());
  StripeAdder adder(p, workers, width);
  for (std::uint64_t start = 0; start < sliceSize; start += width) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(width, sliceSize - start));
    // Cleared for every stripe because the adder adds into the sums.
    for (auto& sum : sums) std::fill(sum.begin(), sum.end(), std::byte{0});
    if (auto error = adder.Add(*pass, start, sums); error.failed()) return error;
    std::vector<std::span<const std::byte>> parts;
    // The last stripe can be shorter than width; only its first count bytes are hashed and
    // written.
    for (const auto& sum : sums) parts.emplace_back(sum.data(), count);
    hashes.Update(parts);
    for (std::size_t e = 0; e < recoveryCount; ++e) {
      if (auto error = volumes[e].Append(parts[e]); error.failed()) return error;
    }
  }
  for (std::size_t e = 0; e < recoveryCount; ++e) {
    const auto header = par2::RecoverySliceHeader(set.setId, static_cast<std::uint32_t>(e),
                                                  sliceSize, hashes.Of(e));
    // Written at offset 0, over the placeholder, once the hash covers the whole slice.
    if (auto error = volumes[e]->WriteAt(0, header); error.failed()) return error;
  }
  return {};
}

// Reads every piece's head on several threads, then has a writer read all the pieces and write the
// whole set into outputs.
RecoveryError WriteRecoverySet(const std::string& folder, const std::string& setName,
                               const std::vector<std::string>& pieceNames, std::size_t recoveryCount,
                               RecoveryOutputs& outputs, std::uint64_t memoryBudget,
                               const RecoveryProgress& progress) {
  // The heads first, on the pass's threads: the slices are numbered by ids
  // made from them. Pieces are opened a few at a time: a set of thousands
  // must not hold them all open.
  std::vector<RecoveryPiece> pieces(pieceNames.size());
  std::vector<par2::Hash> heads(pieceNames.size());
  // Workers take the next unread piece from this shared counter, so each piece is read exactly
  // once.
  std::atomic<std::size_t> next{0};
  // This pass only runs the workers and stops them when one fails; it counts no bytes and reports
  // no progress.
  SharedPass headPass(0, RecoveryProgress{});
  const auto readHeads = [&](std::size_t worker) -> RecoveryError {
    std::vector<std::byte> head(par2::kFirstHashBytes);
    for (std::size_t i = next++; i < pieceNames.size(); i = next++) {
      InputFile file;
      if (auto error = file.Open(JoinPath(folder, pieceNames[i])); error.failed()) return error;
      // Empty pieces are refused here, because the writer requires every piece to have bytes.
      if (file.size() == 0) {
        return RecoveryError::Data(file.path(), VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece is empty."));
      }
      pieces[i] = {pieceNames[i], file.size()};
      const std::span bytes(head.data(), static_cast<std::size_t>(RecoveryWriter::HeadBytes(file.size())));
      std::size_t got = 0;
      if (auto error = file.ReadAt(0, bytes, got); error.failed()) return error;
      if (got != bytes.size()) {
        return RecoveryError::Data(file.path(),
                                   VELTO_RECOVERY_TEXT("velto::RecoveryError", "The piece changed while it was read."));
      }
      heads[i] = par2::Md5Of(bytes);
      if (!headPass.Advance(worker, 0)) return {};  // another failed
    }
    return {};
  };
  if (auto error = headPass.Run(SharedPass::Workers(SharedPass::kMostWorkers), readHeads); error.failed()) {
    return error;
  }
  RecoveryWriter writer(folder, setName, pieces, recoveryCount, memoryBudget);
  // The last head given makes the writer number the slices, which ReadPieces needs.
  for (std::size_t i = 0; i < pieces.size(); ++i) writer.SetHeadHash(i, heads[i]);
  if (auto error = writer.ReadPieces(progress); error.failed()) return error;
  return writer.Finish(outputs);
}

}  // namespace velto
