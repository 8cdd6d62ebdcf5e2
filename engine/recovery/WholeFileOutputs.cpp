/*
 * Adapts the engine's whole-file writes to the recovery code's output interface. Create makes one
 * WholeFileOutput per recovery file. Its WriteAt calls fill a temporary beside the final name, and
 * its Place moves that temporary to the final name without replacing a file already there. Folder
 * names are flushed separately through FlushFolder. Every failure becomes a RecoveryError carrying
 * the path and either the errno or the system's worded reason.
 */
#include "engine/recovery/WholeFileOutputs.h"

#include "engine/recovery/RecoveryPaths.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFileWrite.h"

namespace velto {

namespace {

// An errno travels as one; a refusal of the file stand-ins' own rules, which
// has none, as its words.
RecoveryError ErrorOf(const std::string& path, const SystemError& error) {
  if (error.number != 0) return RecoveryError::FromErrno(path, error.number);
  RecoveryError failure;
  failure.path = path;
  failure.reason = SystemReason(error).toStdString();
  return failure;
}

class WholeFileOutput final : public RecoveryOutput {
 public:
  WholeFileOutput(const std::string& path, std::string temporaryStem)
      : path_(path), write_(FromPosixName(path), FromPosixName(temporaryStem)) {
    // temporary_ stays empty when the write could not be set up, so temporaryPath() returns "" for
    // an invalid output.
    if (write_.valid()) temporary_ = PosixName(write_.temporaryPath());
  }
  bool valid() const { return write_.valid(); }

  RecoveryError WriteAt(std::uint64_t offset, std::span<const std::byte> bytes) override {
    if (write_.WriteAt(static_cast<std::int64_t>(offset), bytes.data(), bytes.size())) return {};
    return ErrorOf(path_, LastSystemError());
  }
  RecoveryError Place() override {
    // Refuses to replace a file already at the final name, and leaves the folder's flush to the
    // caller rather than doing one per file.
    if (write_.Place(WholeFileWrite::Placement::NeverReplace, WholeFileWrite::FolderFlush::ByCaller)) return {};
    return ErrorOf(path_, LastSystemError());
  }
  const std::string& temporaryPath() const override { return temporary_; }

 private:
  std::string path_;
  std::string temporary_;
  WholeFileWrite write_;
};

}  // namespace

RecoveryError WholeFileOutputs::Create(const std::string& path, std::unique_ptr<RecoveryOutput>& made) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  // The prefix and suffix wrap only the file name, so the temporary stays in the same folder. With
  // the defaults, "out/report.doc.par2" writes to "out/.report.doc.par2.writing", and a path with
  // no slash gets ".report.doc.par2.writing".
  auto output = std::make_unique<WholeFileOutput>(path, path.substr(0, name) + prefix_ + path.substr(name) + suffix_);
  if (!output->valid()) return ErrorOf(path, LastSystemError());
  made = std::move(output);
  return {};
}

RecoveryError WholeFileOutputs::FlushFolder(const std::string& folder) {
  // An empty folder means the current one, "."; otherwise "/." is appended so the folder itself is
  // named.
  if (FlushFolderNames(FromPosixName(folder.empty() ? std::string(".") : folder + "/."))) return {};
  return ErrorOf(folder, LastSystemError());
}

}  // namespace velto
