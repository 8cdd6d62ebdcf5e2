#pragma once

#include <QString>

#include "engine/base/FailureText.h"

namespace velto {

// How one stage of a run ended. Only Done goes on to the next stage; the
// others end the run, which then takes back what it made.
struct StageOutcome {
  // Question: the run stopped before writing anything, to ask the user.
  enum class Kind { Done, Failed, Cancelled, SourceChanged, Refused, Question };
  Kind kind = Kind::Done;
  Failure failure;  // Failed: what went wrong
  QString refusal;  // Refused: the whole text to show; Question: what to ask
  // What the split returns after a failure: "False" for a failed read or
  // write, the empty text for the other stops.
  QString result;

  bool done() const { return kind == Kind::Done; }

  static StageOutcome Done() { return {}; }
  static StageOutcome Failed(Failure why, QString result) { return {Kind::Failed, std::move(why), {}, std::move(result)}; }
  static StageOutcome Cancelled() { return {Kind::Cancelled, {}, {}, {}}; }
  static StageOutcome SourceChanged() { return {Kind::SourceChanged, {}, {}, {}}; }
  static StageOutcome Refused(QString text) { return {Kind::Refused, {}, std::move(text), {}}; }
  static StageOutcome Question(QString text) { return {Kind::Question, {}, std::move(text), {}}; }
};

}  // namespace velto
