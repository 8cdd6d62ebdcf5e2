/*
 * Rebuilds the chosen files of a recovery set into fresh outputs, then puts them in place. Repair
 * creates one output per target, and the sink sends every rebuilt or copied byte to the output of
 * the file it belongs to. The optional check then sees each temporary file, and the outputs are
 * placed one by one before the folder is flushed.
 */
#include <memory>

#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

RecoveryError RecoverySet::Repair(const Assessment& a, std::span<const Target> targets, RecoveryOutputs& outputs,
                                  const TargetCheck& check, const StopCheck& stop) const {
  // Outputs are indexed by file number, so the sink can find a target's output straight from the
  // file index that Rebuild passes it.
  std::vector<std::unique_ptr<RecoveryOutput>> made(files_.size());
  std::vector<std::size_t> files;
  for (const Target& target : targets) {
    if (auto error = outputs.Create(target.path, made[target.file]); error.failed()) return error;
    files.push_back(target.file);
  }
  const Sink sink = [&](std::size_t file, std::uint64_t offset, std::span<const std::byte> bytes) {
    return made[file]->WriteAt(offset, bytes);
  };
  // Rebuild only asks whether to go on: it goes on while there is no stop callback or the callback
  // says no.
  const RecoveryProgress progress = [&](std::uint64_t, std::uint64_t) { return !(stop && stop()); };
  // The memory budget of 64 MiB bounds the stripe that Rebuild sums at a time.
  if (auto error = Rebuild(a, files, sink, 64ull << 20, progress); error.failed()) return error;
  if (check) {
    for (const Target& target : targets) {
      if (auto error = check(target, made[target.file]->temporaryPath()); error.failed()) return error;
    }
  }
  // Placing never replaces: a file that took a name meanwhile stays, and
  // the pieces placed before it go again.
  std::vector<std::string> placed;
  for (const Target& target : targets) {
    if (auto error = made[target.file]->Place(); error.failed()) {
      for (const std::string& path : placed) RemoveQuietly(path);
      return error;
    }
    placed.push_back(target.path);
  }
  return outputs.FlushFolder(folder_);
}

}  // namespace velto
