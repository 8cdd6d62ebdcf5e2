#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class QMimeData;
class QWidget;

namespace velto {

class ButtonEx;

// Dropping a file on the main window names it: a drag that carries exactly
// one local file is taken (as a copy or link, never a move, which would
// have the source delete the file) and hands its path on; a location on
// another machine, several files, or a file list with anything else in it
// are refused with the no-drop cursor. Text without a file list is left to
// the text boxes as usual.

// The path of the one local file the drag carries, every byte kept.
std::optional<QString> OneDroppedFile(const QMimeData* data);

class FileDrop : public QObject {
  Q_OBJECT

 public:
  using Take = std::function<void(const QString& path)>;

  // Watches the window and the given text boxes; `take` receives each
  // dropped path. The buttons answer through their own drag events.
  FileDrop(QWidget* window, std::initializer_list<QWidget*> textBoxes,
           std::initializer_list<ButtonEx*> buttons, Take take);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect(ButtonEx* button);

  Take take_;
};

}  // namespace velto
