#pragma once

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <QVariant>
#include <Qt>
#include <cstdint>
#include <functional>

#include "platform/toolkit/DataObject.h"

namespace velto {

// Drag-and-drop effects in the button's terms (none 0, copy 1, move 2,
// link 4; scroll, the top bit, has no Qt counterpart) and the data of a drag
// the button starts.

namespace buttonex_drag {

inline constexpr std::int32_t EffectNone = 0;
inline constexpr std::int32_t EffectCopy = 1;
inline constexpr std::int32_t EffectMove = 2;
inline constexpr std::int32_t EffectLink = 4;

// Qt's action bits are the effect bits.
inline std::int32_t EffectsOf(Qt::DropActions actions) {
  return static_cast<std::int32_t>(actions.toInt() & (EffectCopy | EffectMove | EffectLink));
}

inline Qt::DropActions ActionsOf(std::int32_t effects) {
  return Qt::DropActions::fromInt(effects & (EffectCopy | EffectMove | EffectLink));
}

// The one action to carry out for the effects a handler left: the proposed
// one when they allow it, else copy, move, link in that order.
inline Qt::DropAction ChosenAction(std::int32_t effects, Qt::DropAction proposed) {
  const Qt::DropActions allowed = ActionsOf(effects);
  if (proposed != Qt::IgnoreAction && allowed.testFlag(proposed)) return proposed;
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction}) {
    if (allowed.testFlag(action)) return action;
  }
  return Qt::IgnoreAction;
}

// The data of a drag from the button. A format that the start-drag handler
// declared without data (SetData with an empty value) is asked for from the
// button when a target first reads it, so the handler can fill it late.
class DragData : public QMimeData {
 public:
  using SetDataHandler = std::function<void(DataObject& Data, std::int16_t& DataFormat)>;

  explicit DragData(SetDataHandler onSetData) : onSetData_(std::move(onSetData)) {}

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    QVariant value = QMimeData::retrieveData(mimeType, type);
    if (!IsEmpty(value) || asking_ || !onSetData_) return value;
    std::int16_t format = FormatOf(mimeType);
    if (format == 0) return value;
    // The object was made non-const; filling it in is what a read asks for.
    auto* self = const_cast<DragData*>(this);
    DataObject data(static_cast<QMimeData*>(self));
    self->asking_ = true;
    onSetData_(data, format);
    self->asking_ = false;
    return QMimeData::retrieveData(mimeType, type);
  }

 private:
  static bool IsEmpty(const QVariant& value) {
    if (!value.isValid()) return true;
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isEmpty();
    if (value.typeId() == QMetaType::QString) return value.toString().isEmpty();
    // Files are kept as a list of URLs.
    if (value.typeId() == QMetaType::QVariantList) return value.toList().isEmpty();
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().isEmpty();
    return false;
  }

  static std::int16_t FormatOf(const QString& mimeType) {
    if (mimeType == QLatin1String("text/plain")) return DataObject::vbCFText;
    if (mimeType == QLatin1String("application/x-qt-image")) return DataObject::vbCFBitmap;
    if (mimeType == QLatin1String("text/uri-list")) return DataObject::vbCFFiles;
    return 0;
  }

  SetDataHandler onSetData_;
  bool asking_ = false;
};

}  // namespace buttonex_drag

}  // namespace velto
