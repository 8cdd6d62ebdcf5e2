#include "app/FileDrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "buttonex/ButtonEx.h"
#include "buttonex/ButtonExDragData.h"
#include "platform/files/FileUrl.h"

namespace velto {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");

bool CarriesLocations(const QMimeData* data) { return data && data->hasFormat(kUriList); }

// Copy when the source offers it, else link; a move would have the source
// delete what it dropped.
std::int32_t TakenEffect(std::int32_t offered) {
  using namespace buttonex_drag;
  if (offered & EffectCopy) return EffectCopy;
  if (offered & EffectLink) return EffectLink;
  return EffectNone;
}

// Answers a drag over a window or a text box; the file when it carries one
// and it is taken.
std::optional<QString> Answer(QDropEvent* event) {
  const std::optional<QString> file = OneDroppedFile(event->mimeData());
  const std::int32_t effect = file ? TakenEffect(buttonex_drag::EffectsOf(event->possibleActions())) : 0;
  if (effect == buttonex_drag::EffectNone) {
    // Ignored, not accepted with no action: across programs an accepted
    // drag shows the copy cursor whatever its action.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    return std::nullopt;
  }
  event->setDropAction(buttonex_drag::ChosenAction(effect, event->proposedAction()));
  event->accept();
  return file;
}

}  // namespace

std::optional<QString> OneDroppedFile(const QMimeData* data) {
  if (!CarriesLocations(data)) return std::nullopt;
  const QByteArrayList urls = UriListUrls(data->data(kUriList));
  if (urls.size() != 1) return std::nullopt;
  return LocalPathOfUrl(urls.first());
}

FileDrop::FileDrop(QWidget* window, std::initializer_list<QWidget*> textBoxes,
                   std::initializer_list<ButtonEx*> buttons, Take take)
    : QObject(window), take_(std::move(take)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  for (QWidget* box : textBoxes) {
    box->setAcceptDrops(true);
    box->installEventFilter(this);
  }
  for (ButtonEx* button : buttons) Connect(button);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // Plain text dragged into a text box is the box's own business; on
      // the window it is refused like any other drop that names no file.
      if (!CarriesLocations(drop->mimeData()) && watched != parent()) return false;
      const std::optional<QString> taken = Answer(drop);
      if (event->type() == QEvent::Drop && taken) take_(*taken);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

void FileDrop::Connect(ButtonEx* button) {
  // Every notification starts from what the source offers.
  connect(button, &ButtonEx::OLEDragOver, this,
          [](DataObject& Data, std::int32_t& Effect, std::int16_t&, std::int16_t&, float&, float&,
             std::int16_t&) { Effect = OneDroppedFile(Data.Mime()) ? TakenEffect(Effect) : 0; });
  connect(button, &ButtonEx::OLEDragDrop, this,
          [this](DataObject& Data, std::int32_t& Effect, std::int16_t&, std::int16_t&, float&, float&) {
            const std::optional<QString> path = OneDroppedFile(Data.Mime());
            Effect = path ? TakenEffect(Effect) : 0;
            if (path && Effect != 0) take_(*path);
          });
}

}  // namespace velto
