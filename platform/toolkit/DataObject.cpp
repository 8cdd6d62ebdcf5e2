#include "platform/toolkit/DataObject.h"

#include <QMimeData>
#include <QUrl>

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
      QList<QUrl> urls;
      for (const QString& path : value.toStringList()) urls << QUrl::fromLocalFile(path);
      writable_->setUrls(urls);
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
  for (const QUrl& url : data_->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

}  // namespace velto
