#pragma once

#include <QPoint>

namespace velto {

// How often the hover timer really polls. It asks for 1 ms, and polls that
// fast while the pointer moves; once the pointer has rested over the control
// for a while, it slows to 32 ms, because a 1 ms poll with a cursor query
// (a round trip to the X server) costs about 10 % of a core for nothing.
// Any pointer activity (a move over the widget, or the pointer leaving it)
// brings the fast pace back before the next tick, so a pointer that moves
// away is still seen within about a millisecond; the slow poll only catches
// what no event tells of.
//
// "Rests over the control" also needs the toolkit to see the pointer over
// the widget: on the edge column and row, which count as inside for the
// hover but not for the toolkit, no event would tell of a later move out, so
// the poll stays fast there.
class ButtonExHoverPace {
 public:
  static constexpr int TrackingInterval = 1;
  static constexpr int RestingInterval = 32;
  // About 50 ms without a change at the fast pace.
  static constexpr int StillTicksBeforeRest = 50;

  // A tick saw the pointer at position (client pixels). Returns the interval
  // the timer should run at from now on.
  int Tick(QPoint position, bool overWidget) {
    if (position == last_) {
      if (stillTicks_ < StillTicksBeforeRest) ++stillTicks_;
    } else {
      last_ = position;
      stillTicks_ = 0;
    }
    resting_ = overWidget && stillTicks_ >= StillTicksBeforeRest;
    return Interval();
  }

  // The pointer did something: poll fast again.
  int Wake() {
    stillTicks_ = 0;
    resting_ = false;
    return Interval();
  }

  int Interval() const { return resting_ ? RestingInterval : TrackingInterval; }

 private:
  QPoint last_{-1, -1};
  int stillTicks_ = 0;
  bool resting_ = false;
};

}  // namespace velto
