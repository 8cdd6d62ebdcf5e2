#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QMimeData;

namespace velto {

// The data of a drag-and-drop operation as controls see it: formats by the
// clipboard format codes (1 text, 2 bitmap, 15 file list) over a QMimeData.
class DataObject {
 public:
  enum Format : std::int16_t { vbCFText = 1, vbCFBitmap = 2, vbCFDIB = 8, vbCFFiles = 15 };

  DataObject() = default;
  // Wraps data owned elsewhere (a drop), read-only.
  explicit DataObject(const QMimeData* data);
  // Wraps data being built for a drag; the caller keeps ownership.
  explicit DataObject(QMimeData* data);

  bool GetFormat(std::int16_t format) const;
  // The data in the format (text as QString, bitmap as QImage, files as
  // QStringList), or an invalid QVariant.
  QVariant GetData(std::int16_t format) const;
  // Only for data being built; ignored on dropped data.
  void SetData(const QVariant& value, std::int16_t format);
  void Clear();
  QStringList Files() const;

  const QMimeData* Mime() const { return data_; }
  QMimeData* WritableMime() const { return writable_; }

 private:
  const QMimeData* data_ = nullptr;
  QMimeData* writable_ = nullptr;
};

}  // namespace velto
