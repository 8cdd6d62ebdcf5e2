/*
 * Builds the recovery tests' fixtures: a temporary folder of pieces filled with seeded random
 * bytes, whole-file reads and writes, a runner for the stock par2 program, and one shared outputs
 * object. PieceFolder keeps each piece's original bytes, so a test can delete or damage the file
 * and still check a rebuild against them.
 */
#include "tests/recovery/RecoveryTestSupport.h"

#include "engine/recovery/WholeFileOutputs.h"

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <random>

namespace velto::recoverytest {

std::vector<std::byte> RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::byte> bytes(size);
  // Only the low byte of each generator output is kept; a given seed always yields the same bytes.
  for (std::byte& b : bytes) b = static_cast<std::byte>(random() & 0xff);
  return bytes;
}

void WriteBytes(const std::string& path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::byte> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads to the end in one pass; a missing file yields an empty vector.
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
  return bytes;
}

bool Exists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

PieceFolder::PieceFolder(const std::string& setName, const std::vector<std::uint64_t>& sizes)
    : path_(dir_.path().toStdString()), setName_(setName) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Seeds run 1000, 1001, ... by index, so two folders made with the same sizes hold identical
    // pieces, which lets tests compare outputs across folders.
    originals_.push_back(RandomBytes(static_cast<std::size_t>(sizes[i]), static_cast<std::uint32_t>(1000 + i)));
    WriteBytes(PiecePath(i), originals_.back());
  }
}

std::string PieceFolder::PieceName(std::size_t index) const {
  return setName_ + " Disk " + std::to_string(index + 1);
}

std::string PieceFolder::PiecePath(std::size_t index) const { return File(PieceName(index)); }

std::vector<std::string> PieceFolder::PieceNames() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < originals_.size(); ++i) names.push_back(PieceName(i));
  return names;
}

int RunPar2(const std::string& folder, const std::vector<std::string>& args, std::string* output) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.setProcessChannelMode(QProcess::MergedChannels);
  QStringList list;
  for (const std::string& arg : args) list << QString::fromStdString(arg);
  process.start(QStringLiteral("par2"), list);
  // Waits 30 seconds to start and five minutes to finish; a program that never starts or crashes
  // gives -1.
  if (!process.waitForStarted(30000)) return -1;
  process.waitForFinished(300000);
  if (output) *output = process.readAll().toStdString();
  if (process.exitStatus() != QProcess::NormalExit) return -1;
  return process.exitCode();
}

RecoveryOutputs& Outputs() {
  static WholeFileOutputs outputs;
  return outputs;
}

}  // namespace velto::recoverytest
