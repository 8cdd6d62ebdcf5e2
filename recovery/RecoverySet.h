#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "recovery/Par2Packets.h"
#include "recovery/RecoveryError.h"
#include "recovery/RecoveryOutput.h"
#include "recovery/RecoveryPass.h"
#include "recovery/SetDescription.h"
#include "recovery/VolumeSource.h"

namespace velto {

struct FoundPackets;

// A PAR 2.0 recovery set as found in a folder: "NAME.par2" and the volumes
// "NAME.vol*.par2" beside it, ours or the stock tool's. Every packet is
// checked by its own MD5; damaged packets, packets of another set and
// unreadable volumes are passed over, so a damaged volume only lowers how
// many files can be rebuilt.
//
//   RecoverySet set;
//   if (auto e = RecoverySet::Load(folder, name, set); e.failed()) ...
//   RecoverySet::Assessment a;
//   set.Assess(a);                 // which files are bad, how many can be rebuilt
//   if (a.CanRebuild()) set.Rebuild(a, {3}, sink);   // or set.Repair(a, ...)
class RecoverySet {
 public:
  // Unreadable: there, but its bytes cannot be had (a folder, no right to
  // read it, a read error); a file of that name cannot be made in its place.
  enum class Condition { Intact, Missing, WrongSize, Damaged, Unreadable };

  struct File {
    std::string name;  // within the folder
    std::uint64_t length = 0;
    std::size_t firstSlice = 0;  // the set's slice number of its first slice
    std::size_t sliceCount = 0;
  };

  struct Assessment {
    std::vector<Condition> conditions;  // per file, as Files()
    std::vector<std::string> reasons;   // per file: why an Unreadable one is
    std::vector<std::size_t> badFiles;  // files that are not intact
    std::vector<bool> badSlices;        // per slice of the set
    std::size_t badSliceCount = 0;
    std::size_t recoverySlices = 0;     // sound recovery slices found
    // With one slice per file, as our sets have, slices are files.
    bool CanRebuild() const { return badSliceCount <= recoverySlices; }
  };

  // How Assess decides that a file present at its length is intact.
  enum class Check {
    Contents,  // hashes every slice against the set's checksums
    Sizes,     // trusts it: the caller has checked the contents itself
  };

  // Receives rebuilt bytes: `bytes` belong at `offset` of file `file`.
  // Every byte of each requested file comes exactly once; with one slice
  // per file the offsets of a file come in increasing order. A failure it
  // returns stops the rebuild and is passed on.
  using Sink = std::function<RecoveryError(std::size_t file, std::uint64_t offset,
                                           std::span<const std::byte> bytes)>;

  // Called often during long work; true stops it with RecoveryError::Stopped().
  using StopCheck = std::function<bool()>;

  // Fails when no sound description of the set (main packet, a description
  // of each file) is found, when a file name would leave the folder, or when
  // the description does not add up (file ids, lengths, slice counts,
  // checksum counts, a slice size beyond the largest file).
  static RecoveryError Load(const std::string& folder, const std::string& setName,
                            RecoverySet& set, const StopCheck& stop = {});
  // The same for volumes held in memory, the first being the index; such a
  // set can be assessed against files in `folder` but not rebuilt.
  static RecoveryError LoadVolumes(const std::string& folder, std::span<const MemoryVolume> volumes,
                                   RecoverySet& set);

  // Fails, naming the file, when the set describes a file longer than every
  // piece there (`pieceLengths`: those present): the files are pieces of one
  // split, and a claimed length would otherwise set how much is rebuilt.
  RecoveryError CheckAgainstPieces(std::span<const std::uint64_t> pieceLengths, const std::string& where) const;

  const std::vector<File>& Files() const { return files_; }
  // The index of the file of that name, or Files().size().
  std::size_t FileIndex(const std::string& name) const;
  std::uint64_t SliceSize() const { return description_.sliceSize; }
  std::size_t RecoverySliceCount() const { return recovery_.size(); }

  // `alsoBad` names files the caller knows to be bad (say, by its own
  // checksum list) whatever their sizes say.
  RecoveryError Assess(Assessment& assessment, Check check = Check::Contents,
                       std::span<const std::size_t> alsoBad = {}, const StopCheck& stop = {}) const;

  // Rebuilds the listed files (bad ones; an intact one is copied) through
  // `sink`, reading the intact slices and the recovery slices in stripes so
  // memory stays within `memoryBudget`. Fails, sending nothing, when the
  // bad slices outnumber the usable recovery slices. Every rebuilt slice is
  // checked against the set's MD5 and CRC32 of it, and the rebuild fails,
  // naming the file, when one differs or has none: a caller keeps nothing
  // it was sent unless this succeeds. `progress` hears of
  // that reading, which comes before the first rebuilt byte, input by input,
  // and may stop it (Stopped).
  RecoveryError Rebuild(const Assessment& assessment, std::span<const std::size_t> files,
                        const Sink& sink, std::uint64_t memoryBudget = 64ull << 20,
                        const RecoveryProgress& progress = {}) const;

  // Rebuilds each listed file into a new file at its path, through
  // `outputs`: written whole under a name of its own, then given the name
  // only if nothing has that name by then (never over a file, never through
  // a link). On failure nothing new is left. `check`, when given, is asked about each rebuilt
  // file (at its temporary path) before any is given its name; a failure it
  // returns fails the repair.
  struct Target {
    std::size_t file = 0;
    std::string path;
  };
  using TargetCheck = std::function<RecoveryError(const Target& target, const std::string& temporaryPath)>;
  RecoveryError Repair(const Assessment& assessment, std::span<const Target> targets, RecoveryOutputs& outputs,
                       const TargetCheck& check = {}, const StopCheck& stop = {}) const;

  const std::string& folder() const { return folder_; }

 private:
  struct RecoverySlice {
    std::uint32_t exponent = 0;
    std::string path;
    std::uint64_t dataOffset = 0;
  };
  RecoveryError Assemble(const FoundPackets& found, const std::string& where);
  RecoveryError AddFile(const par2::FileDescription& file, const par2::SliceChecksums* sums,
                        const std::string& where);
  RecoveryError RebuildChecked(const Assessment& a, std::span<const std::size_t> files, const Sink& sink,
                               std::uint64_t memoryBudget, const RecoveryProgress& progress) const;
  RecoveryError CopySoundSlices(const Assessment& a, std::span<const std::size_t> files, const Sink& sink,
                                const RecoveryProgress& progress) const;
  class LostSlices;

  std::string folder_;
  par2::SetDescription description_;
  std::vector<File> files_;
  std::vector<RecoverySlice> recovery_;
  std::map<std::string, std::size_t> fileIndex_;
};

}  // namespace velto
