#pragma once

#include <QString>

#include "common/NumberText.h"
#include "common/Variant.h"

namespace velto {

// The texts the calculator shows, under the user's number settings. The
// readout is edited as text; these are the only places that turn numbers
// into readout texts. The separator alone is DecimalSeparator().

// "0" and the separator: what the readout shows with nothing typed ("0.").
QString ZeroReadout();

// A minus, "0" and the separator ("-0."): a negative number not typed yet.
QString NegativeZeroReadout();

// A text that reads as a number, rounded to a whole number with halves away
// from zero and written as its digits and the separator ("2.5" -> "3.",
// "-2.5" -> "-3.", "12" -> "12."), with at most 15 significant digits and
// zeros for the rest. A text that is no number ("-") comes back
// unchanged, the empty text stays empty.
QString WholeNumberPattern(const QString& text);

// What the readout shows for an operand register: a text unchanged, a number
// with at most 15 significant digits and no separator when whole.
QString RegisterText(const Variant& value);

}  // namespace velto
