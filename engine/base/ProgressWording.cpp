/*
 * Turns a JobProgress and the time elapsed into the text each front end lays out. The verb, disk,
 * amount and percent come from the figures alone. Speed appears after half a second. Time left
 * appears after three seconds, and only when a total is known and some bytes are done. Sizes and
 * durations are rounded down so that nothing looks further on than it is.
 */
#include "engine/base/ProgressWording.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/NumberText.h"

namespace velto {

namespace {

QString VerbOf(JobProgress::Kind kind) {
  switch (kind) {
    case JobProgress::Kind::Split:
      return QCoreApplication::translate("velto::ProgressWording", "Splitting");
    case JobProgress::Kind::Join:
      return QCoreApplication::translate("velto::ProgressWording", "Joining");
    case JobProgress::Kind::Verify:
      return QCoreApplication::translate("velto::ProgressWording", "Verifying");
  }
  // Reached only for a value outside the enum.
  return {};
}

// Whole percent, rounded down: 100% only once every byte is done.
int PercentOf(std::int64_t done, std::int64_t total) {
  // The clamp keeps the result within 0 to 100: 450 of 1000 gives 45. The caller passes only a
  // positive total.
  done = std::clamp<std::int64_t>(done, 0, total);
  // done * 100 would overflow for totals past 92 PB.
  if (total <= std::numeric_limits<std::int64_t>::max() / 100) return static_cast<int>(done * 100 / total);
  // For the largest totals the division comes first, at the cost of precision below one percent.
  return static_cast<int>(done / (total / 100));
}

// A bound far past any real estimate keeps the conversion defined when
// almost nothing is done yet.
constexpr double kLongestEstimate = 1e9;

}  // namespace

QString ReadableSize(std::int64_t bytes) {
  // A negative count shows as "0 bytes".
  if (bytes < 0) bytes = 0;
  if (bytes < 1024)
    return QString::number(bytes) + (bytes == 1 ? QCoreApplication::translate("velto::ProgressWording", " byte")
                                                : QCoreApplication::translate("velto::ProgressWording", " bytes"));
  // French writes "Mio", Russian "МиБ".
  static const std::array<const char*, 6> kUnits = {
      QT_TRANSLATE_NOOP("velto::ProgressWording", "KiB"), QT_TRANSLATE_NOOP("velto::ProgressWording", "MiB"),
      QT_TRANSLATE_NOOP("velto::ProgressWording", "GiB"), QT_TRANSLATE_NOOP("velto::ProgressWording", "TiB"),
      QT_TRANSLATE_NOOP("velto::ProgressWording", "PiB"), QT_TRANSLATE_NOOP("velto::ProgressWording", "EiB")};
  std::size_t index = 0;
  std::uint64_t unit = 1024;
  const auto value = static_cast<std::uint64_t>(bytes);
  // 1572864 bytes: 1536 KiB is at least 1024, so the unit moves to MiB. The index never goes past
  // EiB.
  while (index + 1 < kUnits.size() && value / unit >= 1024) {
    unit *= 1024;
    ++index;
  }
  const std::uint64_t whole = value / unit;
  QString text = QString::number(whole);
  // The remainder is below 2^60, so ten times it still fits 64 bits.
  if (whole < 100) text += DecimalSeparator() + QString::number(value % unit * 10 / unit);
  // QT_TRANSLATE_NOOP only marks the unit names; they are translated here, when used.
  return text + u' ' + QCoreApplication::translate("velto::ProgressWording", kUnits[index]);
}

QString ReadableDuration(std::chrono::seconds duration) {
  const std::int64_t total = std::max<std::int64_t>(duration.count(), 0);
  if (total < 60) return QCoreApplication::translate("velto::ProgressWording", "%1 s").arg(total);
  if (total < 3600)
    return QCoreApplication::translate("velto::ProgressWording", "%1 min %2 s").arg(total / 60).arg(total % 60);
  // 3725 s reads "1 h 2 min": 3725 / 3600 is 1, and the 125 s left make 2 whole minutes.
  return QCoreApplication::translate("velto::ProgressWording", "%1 h %2 min").arg(total / 3600).arg(total % 3600 / 60);
}

ProgressWording WordProgress(const JobProgress& progress, std::chrono::milliseconds elapsed) {
  ProgressWording words;
  words.verb = VerbOf(progress.kind);
  words.fileName = progress.fileName;
  words.disk = QCoreApplication::translate("velto::ProgressWording", "Disk %1").arg(progress.disk);
  if (progress.diskCount > 0)
    words.disk += QCoreApplication::translate("velto::ProgressWording", " of %1").arg(progress.diskCount);
  // A negative byte count from the engine is taken as none done.
  const std::int64_t done = std::max<std::int64_t>(progress.bytesDone, 0);
  const bool hasTotal = progress.bytesTotal > 0;
  words.amount = ReadableSize(done);
  if (hasTotal) {
    words.percent = QString::number(PercentOf(done, progress.bytesTotal)) + u'%';
    words.amount += QCoreApplication::translate("velto::ProgressWording", " of ") + ReadableSize(progress.bytesTotal);
  }
  // Returning here leaves speed and time left empty.
  if (elapsed < ProgressWording::kSpeedAfter) return words;
  const double seconds = std::chrono::duration<double>(elapsed).count();
  // Elapsed is at least half a second by now, so `seconds` is never zero.
  const double bytesPerSecond = static_cast<double>(done) / seconds;
  // The cap of 1e18 keeps the conversion below the int64 maximum of about 9.2e18.
  words.speed = ReadableSize(static_cast<std::int64_t>(std::min(bytesPerSecond, 1e18))) +
                QCoreApplication::translate("velto::ProgressWording", "/s");
  // With nothing done the speed is zero, and dividing the remaining bytes by it would be infinite.
  if (!hasTotal || done == 0 || elapsed < ProgressWording::kTimeLeftAfter) return words;
  const double remaining = static_cast<double>(std::max<std::int64_t>(progress.bytesTotal - done, 0));
  // 300 MiB left at 25 MiB/s gives 12 s. The cap keeps a near-zero speed from making a value the
  // conversion cannot hold.
  const double left = std::min(std::ceil(remaining / bytesPerSecond), kLongestEstimate);
  words.timeLeft = ReadableDuration(std::chrono::seconds(static_cast<std::int64_t>(left))) +
                   QCoreApplication::translate("velto::ProgressWording", " left");
  return words;
}

}  // namespace velto
