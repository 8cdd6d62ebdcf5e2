// The checksum list's text as `sha256sum -c` would read it: parsed, and a
// list that parses is written and read back the same.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/Verify.h"
#include "engine/checksums/ChecksumList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString name = QStringLiteral("report.doc");
  const auto list = velto::ParseChecksumList(text, name);
  if (!list) return 0;
  VELTO_VERIFY(!list->pieceHashes.empty() && list->wholeHash.size() == 64);
  const auto again = velto::ParseChecksumList(velto::ChecksumListText(*list, name), name);
  VELTO_VERIFY(again && again->pieceHashes == list->pieceHashes && again->wholeHash == list->wholeHash);
  return 0;
}
