// A drop's text/uri-list: every line read as a "file:" URL; a local path
// that comes out goes back to a URL that names the same path.

#include <QByteArray>
#include <QByteArrayList>
#include <cstddef>
#include <cstdint>

#include "common/Verify.h"
#include "platform/files/FileUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray list(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QByteArray& url : velto::UriListUrls(list)) {
    const auto path = velto::LocalPathOfUrl(url);
    if (!path) continue;
    const auto again = velto::LocalPathOfUrl(velto::FileUrlOfPath(*path));
    VELTO_VERIFY(again && *again == *path);
  }
  return 0;
}
