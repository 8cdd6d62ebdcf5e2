#include "platform/files/FileUrl.h"

#include "platform/files/AnsiText.h"

namespace velto {

namespace {

const QByteArray kFileScheme = QByteArrayLiteral("file:");

bool IsLocalHost(const QByteArray& host) {
  return host.isEmpty() || host.compare("localhost", Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<QString> LocalPathOfUrl(const QByteArray& url) {
  if (url.left(kFileScheme.size()).compare(kFileScheme, Qt::CaseInsensitive) != 0) return std::nullopt;
  QByteArray rest = url.mid(kFileScheme.size());
  if (rest.contains('?') || rest.contains('#')) return std::nullopt;
  // An authority part must end in a '/': for "//localhost/tmp/a", indexOf gives 11, so the host is
  // the 9 bytes "localhost" and the path is "/tmp/a". A URL like "file:/tmp/a" has no host part
  // and skips this step.
  if (rest.startsWith("//")) {
    const qsizetype pathStart = rest.indexOf('/', 2);
    if (pathStart < 0) return std::nullopt;
    if (!IsLocalHost(rest.mid(2, pathStart - 2))) return std::nullopt;
    rest = rest.mid(pathStart);
  }
  if (!rest.startsWith('/')) return std::nullopt;
  const QByteArray bytes = QByteArray::fromPercentEncoding(rest);
  // A NUL would cut the path short where the platform reads it.
  if (bytes.contains('\0')) return std::nullopt;
  return FromAnsi(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArrayList UriListUrls(const QByteArray& list) {
  QByteArrayList urls;
  for (QByteArray line : list.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    urls << line;
  }
  return urls;
}

QByteArray FileUrlOfPath(const QString& path) {
  // "/" stays as it is; every other byte outside the unreserved set is escaped.
  return kFileScheme + "//" + ToAnsi(path).toPercentEncoding("/");
}

}  // namespace velto
