/*
 * Reports a job's life to the desktop over the session bus. JobStarted records the job's kind,
 * path and progress callback and restarts the run timer. It then asks for a sleep block, shows the
 * launcher bar at 0 and starts a half-second poll, and PublishProgress sends each change of at
 * least a percent. JobEnded stops the poll, releases the block and hides the bar. It sends a
 * notice only for a long, unseen job, using the kind and path stored by the last JobStarted.
 */
#include "app/desktop/DesktopSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// Names the program's desktop entry: it forms the launcher URI and is given to notices as their
// icon and desktop-entry hint.
const QString kDesktopEntry = QStringLiteral("velto-splitter");

QDBusConnection SessionBus() { return QDBusConnection::sessionBus(); }

// The engine's "\home\ann\a.bin" as the desktop writes it.
QString ShownPath(const QString& path) { return QString(path).replace(u'\\', u'/'); }

// Uses the same context as the QT_TRANSLATE_NOOP marks, so the marked strings are found at run
// time.
QString Tr(const char* text) { return QCoreApplication::translate("velto::DesktopSession", text); }

// "Split finished: big.iso", "Join failed: e.bin".
QString Summary(JobProgress::Kind kind, bool failed, const QString& name) {
  switch (kind) {
    case JobProgress::Kind::Split:
      return (failed ? Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Split failed: %1"))
                     : Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Split finished: %1")))
          .arg(name);
    case JobProgress::Kind::Join:
      return (failed ? Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Join failed: %1"))
                     : Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Join finished: %1")))
          .arg(name);
    case JobProgress::Kind::Verify:
      return (failed ? Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Verify failed: %1"))
                     : Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Verify finished: %1")))
          .arg(name);
  }
  return {};
}

}  // namespace

DesktopSession::DesktopSession(QObject* parent, int noticeAfterMs)
    : QObject(parent), noticeAfterMs_(noticeAfterMs), inhibitor_(this) {
  progressTimer_.setInterval(500);
  connect(&progressTimer_, &QTimer::timeout, this, &DesktopSession::PublishProgress);
}

void DesktopSession::JobStarted(JobProgress::Kind kind, const QString& path, std::function<double()> progress) {
  kind_ = kind;
  path_ = path;
  progress_ = std::move(progress);
  // -1 is never a clamped fraction, so the first poll always publishes.
  published_ = -1;
  running_.start();
  // Without a bus the progress callback is stored, but nothing polls it because the timer never
  // starts.
  if (!SessionBus().isConnected()) return;
  const QString name = QFileInfo(ShownPath(path)).fileName();
  inhibitor_.Inhibit((kind == JobProgress::Kind::Join ? Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Joining %1"))
                                                      : Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Splitting %1")))
                         .arg(name));
  PublishLauncher(0, true);
  progressTimer_.start();
}

void DesktopSession::PublishProgress() {
  if (!progress_) return;
  // A callback that reports too little or too much is still held to 0 to 1.
  const double fraction = std::clamp(progress_(), 0.0, 1.0);
  // A dock redraws on every signal: only a change of a percent is sent.
  if (published_ >= 0 && std::abs(fraction - published_) < 0.01) return;
  // After 0.42 was sent, 0.425 is skipped and 0.44 is sent.
  PublishLauncher(fraction, true);
}

void DesktopSession::PublishLauncher(double fraction, bool visible) {
  QDBusMessage update =
      QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/velto_splitter"),
                                 QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
  update << QStringLiteral("application://%1.desktop").arg(kDesktopEntry)
         << QVariantMap{{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), visible}};
  SessionBus().send(update);
  // Recorded even for the hidden bar at the end of a job; JobStarted resets it.
  published_ = fraction;
}

void DesktopSession::JobEnded(const QString& outcome, bool failed, const QString& folder, bool seen) {
  // Stopped before the bus check, so the poll ends even without a bus.
  progressTimer_.stop();
  progress_ = nullptr;
  if (!SessionBus().isConnected()) return;
  inhibitor_.Release();
  PublishLauncher(0, false);
  // running_ is invalid if no job was started. With the default 10000 ms, a job that ran 4 seconds
  // gets no notice.
  if (!running_.isValid() || running_.elapsed() < noticeAfterMs_ || seen) return;
  QStringList body{outcome.trimmed(), ShownPath(path_)};
  if (!folder.isEmpty()) body << Tr(QT_TRANSLATE_NOOP("velto::DesktopSession", "Pieces in: %1")).arg(ShownPath(folder));
  Notify(Summary(kind_, failed, QFileInfo(ShownPath(path_)).fileName()), body.join(u'\n'));
}

void DesktopSession::Notify(const QString& summary, const QString& body) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // 0 asks for a new notice rather than replacing one, and the empty list offers no actions. -1
  // leaves how long the notice shows to the notification server.
  call << QStringLiteral("Velto File Splitter") << 0u << kDesktopEntry << summary << body << QStringList()
       << QVariantMap{{QStringLiteral("desktop-entry"), kDesktopEntry}} << -1;
  // The answer (the notice's id) is of no use: nothing replaces or closes it.
  SessionBus().send(call);
}

}  // namespace velto
