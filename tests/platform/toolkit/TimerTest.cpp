/*
 * Checks Timer. It starts disabled and emits Tick only while enabled with a non-zero interval. An
 * exception thrown from a Tick handler is caught at the tick and passed to the uncaught-error
 * handler.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/toolkit/Timer.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

TEST(Timer, StartsOffAndTicksOnlyWhileOn) {
  Timer timer;
  timer.SetInterval(1);
  int ticks = 0;
  QObject::connect(&timer, &Timer::Tick, [&] { ++ticks; });
  EXPECT_FALSE(timer.Enabled());
  // Waits with the event loop running, so any tick would have been delivered.
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0);
  timer.SetEnabled(true);
  // Allows up to five seconds for three ticks of the 1 ms interval, to leave room on slow
  // machines.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  timer.SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(20);
  EXPECT_EQ(ticks, stopped);
}

TEST(Timer, IntervalZeroNeverTicksThoughEnabled) {
  Timer timer;
  int ticks = 0;
  QObject::connect(&timer, &Timer::Tick, [&] { ++ticks; });
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0);
}

TEST(Timer, ThrowingTickHandlerIsStoppedAtTheTick) {
  QStringList reported;
  const UncaughtErrorHandler previous =
      SetUncaughtErrorHandler([&](const QString&, const QString& message) { reported << message; });
  Timer timer;
  timer.SetInterval(1);
  QObject::connect(&timer, &Timer::Tick, [&] {
    // Disabling first stops further ticks, so exactly one error is reported.
    timer.SetEnabled(false);
    throw OverflowError(QStringLiteral("boom"));
  });
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }, 5000));
  // The handler captures the local list by reference, so the previous handler is restored before
  // the test returns.
  SetUncaughtErrorHandler(previous);
  EXPECT_EQ(reported, QStringList{QStringLiteral("boom")});
}
