/*
 * Keeps the session from sleeping while a job runs. Inhibit first asks the desktop portal, and if
 * that call fails it falls back to a block-mode lock from logind on the system bus. Both answers
 * arrive asynchronously. Release, also run by the destructor, closes the portal request or drops
 * the lock. generation_ tags each request, so an answer that arrives after Release or after a
 * newer Inhibit is thrown away or closed at once.
 */
#include "app/desktop/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace velto {

namespace {

constexpr unsigned kInhibitSuspend = 4;  // the portal's flag for sleep

void WhenAnswered(const QDBusPendingCall& call, QObject* context, std::function<void(QDBusPendingCallWatcher&)> then) {
  // The watcher is a child of the context and the callback runs in that context, so no answer is
  // handled after the inhibitor is gone.
  auto* watcher = new QDBusPendingCallWatcher(call, context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [then = std::move(then)](QDBusPendingCallWatcher* w) {
                     then(*w);
                     w->deleteLater();
                   });
}

// Ends the portal's inhibition that `request` stands for.
void ClosePortalRequest(const QDBusObjectPath& request) {
  // Sent without waiting for a reply.
  QDBusConnection::sessionBus().send(
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"), request.path(),
                                     QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
}

}  // namespace

SleepInhibitor::SleepInhibitor(QObject* parent) : QObject(parent) {}

SleepInhibitor::~SleepInhibitor() { Release(); }

void SleepInhibitor::Inhibit(const QString& reason) {
  // A second Inhibit ends the first block before asking again.
  Release();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
  call << QString() << kInhibitSuspend << QVariantMap{{QStringLiteral("reason"), reason}};
  // Inhibit makes the generation 1. A Release before the answer makes it 2, so the answer sees 1
  // != 2 and closes its request.
  const int generation = ++generation_;
  WhenAnswered(bus.asyncCall(call), this, [this, generation, reason](QDBusPendingCallWatcher& answer) {
    const QDBusPendingReply<QDBusObjectPath> reply = answer;
    if (reply.isError()) {
      if (generation == generation_) InhibitThroughLogind(reason);
      return;
    }
    // The job ended before the answer came: let the session sleep at once.
    if (generation != generation_) {
      ClosePortalRequest(reply.value());
      return;
    }
    portalRequest_ = reply.value();
  });
}

void SleepInhibitor::InhibitThroughLogind(const QString& reason) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep") << QStringLiteral("Velto File Splitter") << reason << QStringLiteral("block");
  // Not bumped: the fallback belongs to the same attempt, so a Release in between still voids it.
  const int generation = generation_;
  WhenAnswered(bus.asyncCall(call), this, [this, generation](QDBusPendingCallWatcher& answer) {
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = answer;
    // The lock of an ended job is dropped with the reply.
    if (generation == generation_ && !reply.isError()) logindLock_ = reply.value();
  });
}

void SleepInhibitor::Release() {
  ++generation_;
  // An empty path means no portal request is held.
  if (!portalRequest_.path().isEmpty()) ClosePortalRequest(portalRequest_);
  portalRequest_ = QDBusObjectPath();
  // Closing the descriptor ends logind's lock.
  logindLock_ = QDBusUnixFileDescriptor();
}

}  // namespace velto
