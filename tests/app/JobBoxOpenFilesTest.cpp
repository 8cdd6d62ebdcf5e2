// While a job's box waits for the user, nothing of the job is open: a USB
// stick can be ejected and the pieces' folder renamed before OK is clicked.
// Each row runs a job from the window and, at every box it shows, lists the
// program's open descriptors (/proc/self/fd) and renames the folder.

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/JobWorker.h"
#include "app/SplitOptionsFrame.h"
#include "app/frmMain.h"
#include "engine/split/SplitFile.h"
#include "platform/dialogs/MsgBox.h"

using namespace velto;

namespace {

const QString kPieces = QStringLiteral("data Splitted Files");
const QString kPlaceholder = kPieces + QStringLiteral("/data.bin");

// What the process holds open below `folder`: files and folders alike.
QStringList OpenBelow(const QString& folder) {
  QStringList open;
  DIR* fds = ::opendir("/proc/self/fd");
  if (!fds) return {QStringLiteral("<cannot list /proc/self/fd>")};
  const std::string prefix = QFile::encodeName(folder).toStdString() + '/';
  while (const dirent* entry = ::readdir(fds)) {
    char target[4096];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    const std::string path(target, static_cast<std::size_t>(length));
    if (path.rfind(prefix, 0) == 0 || path + '/' == prefix) open << QFile::decodeName(path.c_str());
  }
  ::closedir(fds);
  return open;
}

struct JobCase {
  const char* name;
  int recoveryCount;         // for the set made before the job; -1: no set
  bool loseDisk2;            // the set's Disk 2 removed first
  const char* named;         // what the name box names, in the folder
  std::function<void(frmMain&)> start;
  QString firstBox;          // the start of the first box's text
  std::size_t boxCount;
};

void PrintTo(const JobCase& row, std::ostream* out) { *out << row.name; }

class JobBoxOpenFiles : public ::testing::TestWithParam<JobCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    QByteArray bytes(6000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    QFile source(Path("data.bin"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(bytes);
    source.close();
    const JobCase& c = GetParam();
    if (c.recoveryCount >= 0) {
      JobObserver nobody;
      ASSERT_EQ(SplitFile(Path("data.bin"), 1000, nobody, c.recoveryCount).result, "True");
    }
    if (c.loseDisk2) {
      ASSERT_TRUE(QFile::remove(Path(kPlaceholder + " Disk 2")));
    }
    window_.txtFileName->setText(Path(QString::fromUtf8(c.named)));
    window_.txtFileLength->setText("1000");
  }

  QString Path(const QString& name) const { return root_ + u'/' + name; }

  QTemporaryDir dir_;
  QString root_;
  frmMain window_;
};

TEST_P(JobBoxOpenFiles, NothingOfTheJobIsOpenWhileItsBoxesShow) {
  const JobCase& c = GetParam();
  {
    // The listing sees a file held here.
    QFile held(Path("data.bin"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(OpenBelow(root_), QStringList{Path("data.bin")});
  }
  std::vector<QString> prompts;
  QStringList heldAtABox;
  bool renamedEachTime = true;
  struct Handler {
    MsgBoxHandler previous;
    ~Handler() { SetMsgBoxHandler(std::move(previous)); }
  } handler{SetMsgBoxHandler([&](const QString& prompt, int, const QString&) {
    prompts.push_back(prompt);
    heldAtABox << OpenBelow(root_);
    // Moved away and back, as a stick is taken out and put back.
    const QString moved = Path(QStringLiteral("moved while the box is up"));
    const bool away = !QDir(Path(kPieces)).exists() || QDir().rename(Path(kPieces), moved);
    renamedEachTime = renamedEachTime && away && (!QDir(moved).exists() || QDir().rename(moved, Path(kPieces)));
  })};
  window_.show();
  c.start(window_);
  QDeadlineTimer deadline(20000);
  while (window_.jobs->Busy() && !deadline.hasExpired()) QTest::qWait(5);
  ASSERT_FALSE(window_.jobs->Busy());

  ASSERT_EQ(prompts.size(), c.boxCount);
  EXPECT_TRUE(prompts.front().startsWith(c.firstBox)) << prompts.front().toStdString();
  EXPECT_TRUE(heldAtABox.isEmpty()) << heldAtABox.join(u'\n').toStdString();
  EXPECT_TRUE(renamedEachTime);
}

void Split(frmMain& window) { window.cmdSplit_Click(); }
void Join(frmMain& window) { window.cmdUnsplit_Click(); }
void Check(frmMain& window) { window.cmdCheck_Click(); }
void Repair(frmMain& window) { window.StartRepair(window.txtFileName->text()); }

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobBoxOpenFiles,
    ::testing::Values(
        JobCase{"SplitDone", -1, false, "data.bin", Split, "The File have been successfully splitted.", 1},
        JobCase{"SplitOverAnEarlierSet", 0, false, "data.bin", Split, "The File have been successfully splitted.",
                1},
        JobCase{"SplitWithRecoveryData", -1, false, "data.bin",
                [](frmMain& window) {
                  window.Frame2->txtRecovery->setValue(2);
                  window.cmdSplit_Click();
                },
                "The File have been successfully splitted.", 1},
        JobCase{"JoinDone", 0, false, "data Splitted Files/data.bin", Join,
                "The Files have been successfully joined.", 1},
        JobCase{"JoinFailsOnALostDisk", 0, true, "data Splitted Files/data.bin", Join,
                "Disk 2 of 6 is missing.", 1},
        // The recovery data was open while the join rebuilt from it.
        JobCase{"JoinRebuildsALostDisk", 1, true, "data Splitted Files/data.bin", Join,
                "The Files have been successfully joined.", 2},
        JobCase{"CheckFindsALostDisk", 1, true, "data Splitted Files/data.bin", Check, "1 of 6 disks is not OK.", 1},
        JobCase{"CheckOfASoundSet", 1, false, "data Splitted Files/data.bin", Check, "All 6 disks are OK.", 1},
        JobCase{"RepairRebuildsALostDisk", 1, true, "data Splitted Files/data.bin", Repair, "Disk 2", 1}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

}  // namespace
