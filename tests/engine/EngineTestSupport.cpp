/*
 * Helpers shared by the engine tests: reports turned into message boxes, a temporary workspace
 * with byte-level file access, deterministic test bytes, forked children run under process limits,
 * and sysfs files that misbehave when read. Each MessageRecorder makes itself the current target
 * of a file-wide pointer, and the Shown overloads turn every message of a report into a Box on
 * that recorder before returning the report's result. RunRecordedInChild puts a recorder inside a
 * forked child, sends the result and the boxes back through a pipe as one joined string, and
 * splits them again in the parent. Workspace paths are built from its canonical root.
 */
#include "tests/engine/EngineTestSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <csignal>
#include <cerrno>
#include <utility>

#include <QFileInfo>
#include <QStringList>

namespace velto {

namespace enginetest {

// gtest's printer hook for Box, so a failed comparison of box lists shows the prompt, style and
// title of each box.
void PrintTo(const Box& box, std::ostream* out) {
  // Line breaks escaped, so that a box with two paragraphs reads on one line.
  const QString prompt = QString(box.prompt).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
  *out << "{" << prompt.toStdString() << ", style " << box.style << ", " << box.title.toStdString() << "}";
}

std::vector<Box> Boxes(const QString& prompt, int style) {
  // With the default arguments, Boxes() is the empty list, meaning that no box was shown.
  if (prompt.isEmpty()) return {};
  return {Box{prompt, style, kTitle}};
}

Box BoxOf(const JobMessage& message) {
  // A warning takes the exclamation icon and any other message the information icon; the title is
  // always kTitle.
  return Box{message.BoxText(), message.warns() ? vbExclamation : vbInformation, kTitle};
}

namespace {

// The innermost recorder still alive, or nullptr when there is none, in which case Record drops
// the messages.
MessageRecorder* recording = nullptr;

void Record(const JobReport& report) {
  if (!recording) return;
  // One box per message, in the report's order.
  for (const JobMessage& message : report.messages) recording->boxes.push_back(BoxOf(message));
}

}  // namespace

// Saves the previous recorder and installs this one; the destructor puts the previous one back, so
// recorders nest as a stack and must be destroyed in the reverse order of creation, as scoped
// locals are.
MessageRecorder::MessageRecorder() : previous_(std::exchange(recording, this)) {}

MessageRecorder::~MessageRecorder() { recording = previous_; }

// Each Shown overload records first and then returns the field the tests compare: the split's
// result text, whether the join succeeded, or whether the repair check found the set sound.
QString Shown(const SplitReport& report) {
  Record(report);
  return report.result;
}

bool Shown(const JoinReport& report) {
  Record(report);
  return report.joined;
}

bool Shown(const RepairReport& report) {
  Record(report);
  return report.sound;
}

// canonicalPath gives an empty string when the folder does not exist, so root_ is empty whenever
// valid() is false.
Workspace::Workspace() { root_ = QDir(dir_.path()).canonicalPath(); }

// QTemporaryDir replaces the trailing XXXXXX with random characters.
Workspace::Workspace(const QString& parent) : dir_(parent + QStringLiteral("/engine-test-XXXXXX")) {
  root_ = QDir(dir_.path()).canonicalPath();
}

QString MemoryBackedFolder() {
  struct statfs info {};
  // /dev/shm is used only when it is a tmpfs mount and writable; otherwise the usual temporary
  // folder is returned.
  if (::statfs("/dev/shm", &info) == 0 && info.f_type == TMPFS_MAGIC && ::access("/dev/shm", W_OK) == 0) {
    return QStringLiteral("/dev/shm");
  }
  return QDir::tempPath();
}

QString Workspace::Native(const QString& name) const { return root_ + u'/' + name; }

// Every slash becomes a backslash, so root "/tmp/x" with name "a/b" gives "\tmp\x\a\b".
QString Workspace::Windows(const QString& name) const { return Native(name).replace(u'/', u'\\'); }

void Workspace::Write(const QString& name, const QByteArray& bytes) const {
  QFile file(Native(name));
  // A short write counts as a failure, and qFatal ends the whole test process.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(Native(name)));
  }
}

std::optional<QByteArray> Workspace::Read(const QString& name) const {
  QFile file(Native(name));
  // A folder or a missing name gives nullopt rather than an empty array.
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool Workspace::Exists(const QString& name) const {
  struct stat status {};
  // lstat does not follow links, so a dangling symlink still counts as existing.
  return ::lstat(QFile::encodeName(Native(name)).constData(), &status) == 0;
}

void Workspace::MakeFolder(const QString& name) const {
  if (!QDir().mkpath(Native(name))) qFatal("cannot make %s", qPrintable(Native(name)));
}

void Workspace::MakeReadOnly(const QString& name) const {
  // 0444 lets everyone read the file and no one write it.
  if (::chmod(QFile::encodeName(Native(name)).constData(), 0444) != 0) qFatal("chmod failed");
}

std::vector<std::pair<QString, QByteArray>> Workspace::Snapshot() const {
  std::vector<std::pair<QString, QByteArray>> files;
  // Dirs is included so that empty folders appear; Hidden and System catch dot-files and special
  // files.
  QDirIterator it(root_, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    // Drops the root and the slash after it, leaving the relative name.
    const QString name = path.mid(root_.size() + 1);
    // Links and entries that are not regular files are recorded by kind instead of by contents.
    if (info.isSymLink() || !info.isFile()) {
      files.emplace_back(name, info.isDir() ? QByteArray("<folder>") : QByteArray("<other>"));
    } else {
      files.emplace_back(name, Read(name).value_or("<unreadable>"));
    }
  }
  // Sorting by name, then by bytes, makes two snapshots equal whatever order the iterator gave.
  std::sort(files.begin(), files.end());
  return files;
}

// The same size and seed always give the same bytes.
QByteArray Pattern(std::int64_t size, std::uint32_t seed) {
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  // A seed of 0 gives a starting state of 1.
  std::uint32_t state = seed * 2654435761u + 1;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // Each byte is the top eight bits of the 32-bit state, which wraps at 2^32.
    bytes[i] = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::optional<std::string> RunInChild(const std::function<void()>& limit,
                                      const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  // The limit applies only to the child. The child ends with _exit, so it skips the atexit
  // handlers and stdio buffers inherited from the test process.
  if (child == 0) {
    ::close(channel[0]);
    limit();
    const std::string answer = work();
    std::size_t sent = 0;
    while (sent < answer.size()) {
      const ssize_t moved = ::write(channel[1], answer.data() + sent, answer.size() - sent);
      // A failed write ends the child with status 2, which the parent turns into nullopt.
      if (moved <= 0) _exit(2);
      sent += static_cast<std::size_t>(moved);
    }
    _exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char bytes[4096];
  ssize_t moved;
  // EOF comes only once every write end is closed, which is why the parent closes its own write
  // end before reading.
  while ((moved = ::read(channel[0], bytes, sizeof bytes)) != 0) {
    if (moved < 0) {
      // An interrupted read is retried; any other error stops reading, and the exit status decides
      // the outcome.
      if (errno == EINTR) continue;
      break;
    }
    answer.append(bytes, static_cast<std::size_t>(moved));
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal or exiting non-zero gives nullopt, and any partial answer is
  // discarded.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return answer;
}

std::optional<Recorded> RunRecordedInChild(const std::function<void()>& limit,
                                           const std::function<QString()>& work) {
  const QChar separator(0x1f);
  const std::optional<std::string> answer = RunInChild(limit, [&] {
    // The recorder is made inside the child, so it catches the Shown calls that work makes there.
    MessageRecorder recorder;
    QStringList parts{work()};
    for (const Box& box : recorder.boxes) parts << box.prompt << QString::number(box.style) << box.title;
    return parts.join(separator).toStdString();
  });
  if (!answer) return std::nullopt;
  const QStringList parts = QString::fromStdString(*answer).split(separator);
  Recorded recorded{parts.value(0), {}};
  // The result comes first, then three fields per box; only complete triples are read, so 7 parts
  // give boxes from parts 1 and 4.
  for (qsizetype i = 1; i + 2 < parts.size(); i += 3) {
    recorded.boxes.push_back(Box{parts[i], parts[i + 1].toInt(), parts[i + 2]});
  }
  return recorded;
}

std::function<void()> FileSizeLimit(std::int64_t bytes) {
  return [bytes] {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
}

std::function<void()> NoMoreOpenFiles() {
  return [] {
    // The lowest free descriptor becomes the limit: every later open fails.
    const int probe = ::open("/dev/null", O_RDONLY);
    ::close(probe);
    // For example, with descriptors 0 to 4 open the probe is 5, and once the limit is 5 every open
    // fails with EMFILE.
    const rlimit limit{static_cast<rlim_t>(probe), static_cast<rlim_t>(probe)};
    ::setrlimit(RLIMIT_NOFILE, &limit);
  };
}

namespace {

// opened tells whether open succeeded, length is the size stat reported, got counts the bytes read
// before EOF or the first error, and failed records that error.
struct ReadProbe {
  bool opened = false;
  std::int64_t length = 0;
  std::int64_t got = 0;
  bool failed = false;
};

// Opens as the file stand-in would (owner-write bit, read and write) and reads.
ReadProbe Probe(const char* path) {
  ReadProbe probe;
  struct stat status {};
  // Only a regular file with the owner-write bit set is tried; anything else returns a probe with
  // opened false.
  if (::stat(path, &status) != 0 || !S_ISREG(status.st_mode) || !(status.st_mode & S_IWUSR)) return probe;
  const int fd = ::open(path, O_RDWR | O_CLOEXEC);
  if (fd < 0) return probe;
  probe.opened = true;
  probe.length = status.st_size;
  char bytes[8192];
  while (true) {
    // Reads to EOF or to the first error, counting the bytes read.
    const ssize_t moved = ::read(fd, bytes, sizeof bytes);
    if (moved < 0) {
      probe.failed = true;
      break;
    }
    if (moved == 0) break;
    probe.got += moved;
  }
  ::close(fd);
  return probe;
}

}  // namespace

std::optional<QString> FileThatFailsToRead() {
  // Runtime power management is off for these devices, so reading the
  // attribute reports an I/O error; its length is a page.
  for (const char* path : {"/sys/devices/virtual/mem/null/power/autosuspend_delay_ms",
                           "/sys/devices/virtual/mem/zero/power/autosuspend_delay_ms",
                           "/sys/devices/virtual/misc/tun/power/autosuspend_delay_ms"}) {
    const ReadProbe probe = Probe(path);
    // The first candidate that opens, reports a non-zero length, and then fails a read is
    // returned.
    if (probe.opened && probe.failed && probe.length > 0) return QString::fromLatin1(path);
  }
  return std::nullopt;
}

std::optional<QString> FileShorterThanItsLength() {
  // sysfs gives a page as the length of a few bytes of text.
  for (const char* path : {"/sys/kernel/mm/transparent_hugepage/enabled",
                           "/sys/kernel/mm/transparent_hugepage/defrag", "/sys/kernel/profiling"}) {
    const ReadProbe probe = Probe(path);
    // Every read succeeds, but the total is non-zero and below the size that stat gave.
    if (probe.opened && !probe.failed && probe.got > 0 && probe.got < probe.length) {
      return QString::fromLatin1(path);
    }
  }
  return std::nullopt;
}

QStringList SetNames(int pieces) {
  QStringList names = {QStringLiteral("data.bin"), QStringLiteral("data.bin.sha256")};
  for (int k = 1; k <= pieces; ++k) names << QStringLiteral("data.bin Disk %1").arg(k);
  names.sort();
  return names;
}

QStringList NamesIn(const QString& folder) {
  // A folder that does not exist gives an empty list.
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}

}  // namespace enginetest

}  // namespace velto
