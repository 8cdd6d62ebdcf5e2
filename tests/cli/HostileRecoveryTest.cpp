// Recovery data made hostile on purpose, signed so every packet passes its
// own check: the real program, under a memory and a time limit, either
// refuses it (writing nothing) or rebuilds the lost disk right.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <cstring>
#include <QTemporaryDir>
#include <functional>

#include "tests/cli/Par2Forge.h"
#include "tests/cli/ProgramRun.h"

namespace {

using velto::test::ForgedSet;
using velto::test::ProgramOutcome;
namespace par2 = velto::par2;

// Folder that split leaves under work for data.bin; kPlaceholder names the same place relative to
// work, where Run starts the program, and kLostDisk is the piece SetUp deletes.
const QString kFolder = QStringLiteral("work/data Splitted Files");
const QString kPlaceholder = QStringLiteral("data Splitted Files/data.bin");
const QString kLostDisk = QStringLiteral("data.bin Disk 3");
// Address space for the program, and how long any one run may take.
constexpr int kMemoryKiB = 1 << 20;
// Passed to RunProgram; a run still going when it expires leaves outcome.ended false, which
// ExpectRanAndEnded reports.
constexpr int kTimeLimitMs = 20000;

// Refused means exit status 1 and an unchanged listing; RebuiltRight means status 0 and a Disk 3
// equal to the deleted one.
enum class Expect { Refused, RebuiltRight };

struct Hostile {
  const char* name;
  Expect expect;
  // Matched with contains against the standard error of repair only; join and verify do not check
  // it.
  const char* repairSays;  // part of what repair prints
  // Alters the set (read from the folder, written back signed) and may add files.
  std::function<void(ForgedSet&, const QString& folder)> alter;
};

QByteArray Bytes(const std::vector<std::byte>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failing ASSERT here ends only this helper; the test goes on, already marked failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A packet of any kind with a body of `length` zero bytes, at the end of a
// sparse file; its MD5 is right when `sign` (which hashes the whole body).
void AppendZeroPacket(const QString& path, par2::Kind kind, std::uint64_t length, bool sign = true) {
  // The stored MD5 covers the set id, the 16-byte type and the body; the body is all zeros, so
  // UpdateZeros hashes it without holding it in memory. With sign false the body is left out, so
  // the MD5 cannot match a non-empty body.
  par2::Md5 md5;
  const par2::Hash setId{};
  md5.Update(setId.data(), setId.size());
  md5.Update(par2::TypeOf(kind).data(), 16);
  if (sign) md5.UpdateZeros(length);
  std::vector<std::byte> header = par2::MakePacket(setId, kind, {});
  // Writes the little-endian 64-bit length field at offset 8 as header plus body; for 64 MiB that
  // is 64 + 67108864 = 67108928.
  for (int i = 0; i < 8; ++i) header[8 + i] = static_cast<std::byte>((64 + length) >> (8 * i));
  const par2::Hash hash = md5.Finish();
  std::memcpy(header.data() + 16, hash.data(), 16);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 at = file.size();
  ASSERT_TRUE(file.seek(at));
  file.write(Bytes(header));
  // Growing the file appends the body as zeros without writing them, so even a 1 TiB body needs no
  // real data.
  ASSERT_TRUE(file.resize(at + 64 + static_cast<qint64>(length)));
}

// On a missing name this records a non-fatal failure and returns 0, so the alteration then lands
// on the first file.
std::size_t FileOf(const ForgedSet& set, const std::string& name) {
  for (std::size_t i = 0; i < set.files.size(); ++i) {
    if (set.files[i].name == name) return i;
  }
  ADD_FAILURE() << "no file " << name;
  return 0;
}

const Hostile kHostile[] = {
    {"LengthsThatWrapPast2To64", Expect::Refused, "as longer than any file can be",
     [](ForgedSet& set, const QString&) {
       // 2^64 - 4096 plus Disk 2's 8192 is 2^64 + 4096, which wraps to 4096 in 64 bits, so the
       // summed lengths alone look small.
       set.files[FileOf(set, "data.bin Disk 1")].length = ~std::uint64_t{0} - 4095;
       const std::size_t second = FileOf(set, "data.bin Disk 2");
       set.files[second].length = 8192;
       // Two slices of 4096 keep Disk 2's checksums in step with its new 8192 bytes.
       set.checksums[second].slices.resize(2);
     }},
    {"SliceCountsAddingPast32768", Expect::Refused, "The recovery set has too many slices.",
     [](ForgedSet& set, const QString&) {
       const std::size_t f = FileOf(set, "data.bin Disk 1");
       // 40000 slices in this one file already pass 32768, whatever the other files add.
       set.files[f].length = 4096ull * 40000;
       set.checksums[f].slices.resize(40000);
     }},
    {"LostDiskDescribedAs2To64Minus1Bytes", Expect::Refused, "data.bin Disk 3 as longer than any file can be",
     [](ForgedSet& set, const QString&) { set.files[FileOf(set, "data.bin Disk 3")].length = ~std::uint64_t{0}; }},
    {"LostDiskDescribedAsLongerThanAnyPiece", Expect::Refused, "describes data.bin Disk 3 as 8192 bytes, longer than any piece beside it",
     [](ForgedSet& set, const QString&) {
       const std::size_t f = FileOf(set, "data.bin Disk 3");
       // Disk 3 really holds 4096 bytes, as the listing checked after repair shows; two slices
       // keep its checksums consistent, so only the length is out of place.
       set.files[f].length = 8192;
       set.checksums[f].slices.resize(2);
     }},
    {"OneByteOfARecoverySliceChanged", Expect::Refused, "data.bin Disk 3: The rebuilt bytes differ from the recovery data's own checksums",
     [](ForgedSet& set, const QString&) { set.volumes[1].slices[0][100] ^= std::byte{1}; }},
    {"RecoveryExponent70000", Expect::RebuiltRight, "Disk 3 of 5 was missing and has been rebuilt",
     [](ForgedSet& set, const QString&) { set.volumes[1].exponents[0] = 70000; }},
    {"RecoveryExponent2To32Minus1", Expect::RebuiltRight, "Disk 3 of 5 was missing and has been rebuilt",
     [](ForgedSet& set, const QString&) { set.volumes[1].exponents[0] = 0xFFFFFFFFu; }},
    {"ExponentsSwapped", Expect::Refused, "data.bin Disk 3: The rebuilt bytes differ",
     [](ForgedSet& set, const QString&) { std::swap(set.volumes[1].exponents[0], set.volumes[2].exponents[0]); }},
    {"MainPacketListsNoFiles", Expect::Refused, "The recovery set describes no files.",
     [](ForgedSet& set, const QString&) {
       // All three are cleared together because Seal pairs files, checksums and main ids by
       // position.
       set.main.fileIds.clear();
       set.files.clear();
       set.checksums.clear();
     }},
    {"SliceSize2To40", Expect::Refused, "slice size is larger than any of its files", [](ForgedSet& set, const QString&) { set.main.sliceSize = 1ull << 40; }},
    {"ChecksumsOfTheLostDiskDropped", Expect::Refused, "checksums of data.bin Disk 3 do not match its length",
     [](ForgedSet& set, const QString&) { set.checksums[FileOf(set, "data.bin Disk 3")].slices.clear(); }},
    {"NameLeavingTheFolder", Expect::Refused, "names a file outside its folder",
     [](ForgedSet& set, const QString&) { set.files[FileOf(set, "data.bin Disk 3")].name = "../data.bin Disk 3"; }},
    {"AbsoluteName", Expect::Refused, "names a file outside its folder",
     [](ForgedSet& set, const QString&) { set.files[FileOf(set, "data.bin Disk 3")].name = "/tmp/data.bin Disk 3"; }},
    {"FileIdsNotOfTheirDescriptions", Expect::Refused, "description of data.bin Disk 3 is not sound",
     [](ForgedSet& set, const QString&) {
       // keepIds stops Seal from recomputing the file id, so Disk 3 keeps the id of its 4096-byte
       // description while claiming 4092; the set id is still recomputed.
       set.keepIds = true;
       set.files[FileOf(set, "data.bin Disk 3")].length = 4092;
     }},
    {"SparseTerabyteVolume", Expect::RebuiltRight, "Disk 3 of 5 was missing and has been rebuilt",
     [](ForgedSet&, const QString& folder) {
       // Added after ReadForgedSet, so WriteForgedSet neither rewrites nor removes it and it stays
       // in the baseline listing; resize fills 1 TiB with zeros.
       QFile file(folder + QStringLiteral("/data.bin.vol9+1.par2"));
       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       ASSERT_TRUE(file.resize(1ll << 40));
     }},
    {"EightValid64MiBPacketsInAnExtraVolume", Expect::RebuiltRight, "Disk 3 of 5 was missing and has been rebuilt",
     [](ForgedSet&, const QString& folder) {
       const QString path = folder + QStringLiteral("/data.bin.vol7+1.par2");
       WriteFile(path, {});
       // Eight signed bodies of 64 MiB come to 512 MiB, half of the 1 GiB address space the
       // program is given.
       for (int i = 0; i < 8; ++i) AppendZeroPacket(path, par2::Kind::FileDescription, 64ull << 20);
     }},
    {"ARecoverySliceClaiming1TiB", Expect::RebuiltRight, "Disk 3 of 5 was missing and has been rebuilt",
     [](ForgedSet&, const QString& folder) {
       const QString path = folder + QStringLiteral("/data.bin.vol8+1.par2");
       WriteFile(path, {});
       // Unsigned, so the header claims a 1 TiB body that its MD5 does not cover.
       AppendZeroPacket(path, par2::Kind::RecoverySlice, 1ull << 40, false);
     }},
};

class HostileRecoveryTest : public ::testing::TestWithParam<Hostile> {
 protected:
  void SetUp() override {
    // Splits fresh data, deletes Disk 3, then reads, alters and rewrites the set; the listing
    // taken last is what a refusing run must leave unchanged.
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("work")));
    // 20000 bytes from the global generator, different on each run.
    source_.resize(20000);
    for (char& byte : source_) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    WriteFile(Path(QStringLiteral("work/data.bin")), source_);
    const ProgramOutcome split = Run({QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s4096"),
                                      QStringLiteral("-r2")});
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
    // Read before the removal; afterwards Read would give "<missing>".
    lost_ = Read(kLostDisk);
    ASSERT_TRUE(QFile::remove(Path(kFolder + u'/' + kLostDisk)));
    ForgedSet set = velto::test::ReadForgedSet(Path(kFolder).toStdString(), "data.bin");
    // The index file plus two recovery volumes; the cases rely on this count when they use
    // volumes[1] and volumes[2].
    ASSERT_EQ(set.volumes.size(), 3u);
    GetParam().alter(set, Path(kFolder));
    velto::test::WriteForgedSet(Path(kFolder).toStdString(), set);
    // Taken after the rewrite, so forged volumes and added files are part of the baseline.
    before_ = Listing();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QByteArray Read(const QString& name) const {
    QFile file(Path(kFolder + u'/' + name));
    // An unopenable file reads as "<missing>", so a failed comparison shows a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Every file under the temporary folder, with its size.
  QStringList Listing() const {
    QStringList files;
    // Hidden entries and subfolders are included and each entry carries its size, so any added,
    // removed or resized file changes the list; a same-size rewrite does not.
    for (QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      it.next();
      files.append(QDir(dir_.path()).relativeFilePath(it.filePath()) + u' ' + QString::number(it.fileInfo().size()));
    }
    files.sort();
    return files;
  }
  ProgramOutcome Run(const QStringList& arguments) const {
    // The limit on the address space holds in the shell and the program it
    // becomes. AddressSanitizer reserves terabytes of it for its shadow, so
    // a build with it runs unlimited (its memory is measured by the bench).
#ifdef __SANITIZE_ADDRESS__
    const QString limit = QStringLiteral("exec \"$0\" \"$@\"");
#else
    // ulimit -v counts KiB, so 1 << 20 is 1 GiB. With sh -c the argument after the script becomes
    // $0, and exec replaces the shell with the program, so the limit and exit status are the
    // program's own.
    const QString limit = QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(kMemoryKiB);
#endif
    QStringList shell = {QStringLiteral("-c"), limit, QStringLiteral(VELTO_PROGRAM)};
    return velto::test::RunProgram(QStringLiteral("/bin/sh"), shell + arguments, Path(QStringLiteral("work")),
                                   velto::test::WithoutDisplay(), kTimeLimitMs);
  }
  void ExpectRanAndEnded(const ProgramOutcome& outcome) const {
    EXPECT_TRUE(outcome.ended) << "still running after " << kTimeLimitMs << " ms";
    EXPECT_FALSE(outcome.crashed) << outcome.err.toStdString();
  }

  QByteArray source_;
  QByteArray lost_;
  QStringList before_;

 private:
  QTemporaryDir dir_;
};

TEST_P(HostileRecoveryTest, RepairRefusesOrRebuildsRight) {
  const ProgramOutcome repaired = Run({QStringLiteral("repair"), kPlaceholder});
  ExpectRanAndEnded(repaired);
  // Checked for either outcome: a refusal must say why, and a rebuild must report Disk 3 rebuilt.
  EXPECT_TRUE(repaired.err.contains(GetParam().repairSays)) << repaired.err.toStdString();
  const QString rebuilt = QStringLiteral("work/data Splitted Files/data.bin Disk 3 4096");
  switch (GetParam().expect) {
    case Expect::Refused:
      EXPECT_EQ(repaired.status, 1) << repaired.err.toStdString();
      // A refusal must leave every file and size as SetUp left them.
      EXPECT_EQ(Listing(), before_) << repaired.err.toStdString();
      break;
    case Expect::RebuiltRight:
      EXPECT_EQ(repaired.status, 0) << repaired.err.toStdString();
      EXPECT_EQ(Read(kLostDisk), lost_);
      // removeAll returns how many entries matched, so exactly one 4096-byte Disk 3 must exist;
      // the rest of the listing is not compared here.
      EXPECT_EQ(Listing().removeAll(rebuilt), 1);
      break;
  }
}

TEST_P(HostileRecoveryTest, JoinRefusesOrJoinsRight) {
  const ProgramOutcome joined = Run({QStringLiteral("join"), kPlaceholder});
  ExpectRanAndEnded(joined);
  switch (GetParam().expect) {
    case Expect::Refused:
      EXPECT_EQ(joined.status, 1) << joined.err.toStdString();
      EXPECT_EQ(Listing(), before_) << joined.err.toStdString();
      // Disk 3 was deleted, so a refusal must not describe it as damaged.
      EXPECT_FALSE(joined.err.contains("Disk 3 of 5 is damaged")) << joined.err.toStdString();
      break;
    case Expect::RebuiltRight: {
      EXPECT_EQ(joined.status, 0) << joined.err.toStdString();
      // join writes the whole file at kPlaceholder under work, which must equal the random source.
      QFile file(Path(QStringLiteral("work/") + kPlaceholder));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), source_);
      break;
    }
  }
}

TEST_P(HostileRecoveryTest, VerifyReportsAndWritesNothing) {
  const ProgramOutcome verified = Run({QStringLiteral("verify"), kPlaceholder});
  ExpectRanAndEnded(verified);
  // Disk 3 is gone in every case, so verify exits 1 whatever the forgery, and reports on standard
  // output.
  EXPECT_EQ(verified.status, 1) << verified.err.toStdString();
  EXPECT_TRUE(verified.out.contains("data.bin Disk 3: MISSING")) << verified.out.toStdString();
  EXPECT_EQ(Listing(), before_);
}

// Each case is named by its name field, so those names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Crafted, HostileRecoveryTest, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
