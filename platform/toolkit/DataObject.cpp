#include "platform/toolkit/DataObject.h"

#include <QMimeData>
#include <QUrl>

#include "platform/files/FileUrl.h"

namespace velto {

DataObject::DataObject(const QMimeData* data) : data_(data) {}

DataObject::DataObject(QMimeData* data) : data_(data), writable_(data) {}

bool DataObject::GetFormat(std::int16_t format) const {
  if (!data_) return false;
  switch (format) {
    case vbCFText:
      return data_->hasText();
    case vbCFBitmap:
    case vbCFDIB:
      return data_->hasImage();
    case vbCFFiles:
      return data_->hasUrls();
  }
  return false;
}

QVariant DataObject::GetData(std::int16_t format) const {
  if (!GetFormat(format)) return {};
  switch (format) {
    case vbCFText:
      return data_->text();
    case vbCFBitmap:
    case vbCFDIB:
      return data_->imageData();
    case vbCFFiles:
      return Files();
  }
  return {};
}

void DataObject::SetData(const QVariant& value, std::int16_t format) {
  if (!writable_) return;
  switch (format) {
    case vbCFText:
      writable_->setText(value.toString());
      break;
    case vbCFBitmap:
    case vbCFDIB:
      writable_->setImageData(value);
      break;
    case vbCFFiles: {
      // Written as bytes so that a name that is not UTF-8 keeps them.
      QByteArray list;
      for (const QString& path : value.toStringList()) list += FileUrlOfPath(path) + "\r\n";
      writable_->setData(QStringLiteral("text/uri-list"), list);
      break;
    }
  }
}

void DataObject::Clear() {
  if (writable_) writable_->clear();
}

QStringList DataObject::Files() const {
  QStringList files;
  if (!data_) return files;
  // Read from the list's bytes: a URL decoded as UTF-8 loses the bytes of
  // a name that is not.
  for (const QByteArray& url : UriListUrls(data_->data(QStringLiteral("text/uri-list")))) {
    if (const std::optional<QString> path = LocalPathOfUrl(url)) files << *path;
  }
  return files;
}

}  // namespace velto
