#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "recovery/RecoveryFiles.h"
#include "recovery/RecoverySet.h"

namespace velto {

RecoveryError RecoverySet::Repair(const Assessment& a, std::span<const Target> targets, const TargetCheck& check,
                                  const StopCheck& stop) const {
  std::vector<OutputFile> outputs(files_.size());
  std::vector<std::string> temporaries;
  std::vector<std::string> placed;
  const auto fail = [&](RecoveryError error) {
    for (const std::string& path : temporaries) RemoveQuietly(path);
    for (const std::string& path : placed) RemoveQuietly(path);
    return error;
  };
  std::vector<std::size_t> files;
  for (const Target& target : targets) {
    const std::string temporary = target.path + ".rebuilding";
    // What a killed repair left under this name is nobody's.
    RemoveQuietly(temporary);
    if (auto error = outputs[target.file].Create(temporary); error.failed()) return fail(error);
    temporaries.push_back(temporary);
    files.push_back(target.file);
  }
  const Sink sink = [&](std::size_t file, std::uint64_t offset, std::span<const std::byte> bytes) {
    return outputs[file].WriteAt(offset, bytes);
  };
  const RecoveryProgress progress = [&](std::uint64_t, std::uint64_t) { return !(stop && stop()); };
  if (auto error = Rebuild(a, files, sink, 64ull << 20, progress); error.failed()) return fail(error);
  for (std::size_t t = 0; t < targets.size(); ++t) {
    if (auto error = outputs[targets[t].file].Finish(); error.failed()) return fail(error);
    if (check) {
      if (auto error = check(targets[t], temporaries[t]); error.failed()) return fail(error);
    }
  }
  for (std::size_t t = 0; t < targets.size(); ++t) {
    // link() never replaces: a file that appeared meanwhile stays.
    if (::link(temporaries[t].c_str(), targets[t].path.c_str()) != 0) {
      return fail(RecoveryError::FromErrno(targets[t].path, errno));
    }
    placed.push_back(targets[t].path);
  }
  for (const std::string& path : temporaries) RemoveQuietly(path);
  temporaries.clear();
  const int folder = ::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    const bool synced = ::fsync(folder) == 0;
    const int error = errno;
    ::close(folder);
    if (!synced) return RecoveryError::FromErrno(folder_, error);
  }
  return {};
}

}  // namespace velto
