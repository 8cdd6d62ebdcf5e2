#pragma once

#include <QString>

class QMessageBox;
class QPushButton;

namespace velto {

// One answer of a question: its caption and the object name tests find it by.
struct Answer {
  QString caption;
  QString name;
};

// Gives `box` (a question, named `name`) two answers: `act`, which does
// something that cannot be undone, and `keep`, which leaves everything as it
// is and is what Enter, Esc and the close box choose. The `act` button.
QPushButton* AddSafeAnswers(QMessageBox& box, const QString& name, const Answer& act, const Answer& keep);

}  // namespace velto
