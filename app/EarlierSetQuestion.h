#pragma once

#include <QString>

class QWidget;

namespace velto {

// Asked before a split whose new set does not fit beside the earlier one:
// true deletes the earlier set first. Keeping it is the default, for Enter
// and Esc alike: nothing of the user's goes unless they say so.
bool AskDeleteEarlierSet(QWidget* owner, const QString& question);

}  // namespace velto
