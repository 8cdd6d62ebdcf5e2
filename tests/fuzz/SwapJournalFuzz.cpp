// The journal a split leaves for the short swap of its new set: parsed, and
// a journal that parses names each file once and is written and read back
// the same.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/Verify.h"
#include "engine/split/SwapJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString name = QStringLiteral("data.bin");
  const auto journal = velto::ParseSwapJournal(text, name);
  if (!journal) return 0;
  QSet<QString> named(journal->removals.begin(), journal->removals.end());
  for (const auto& move : journal->moves) {
    VELTO_VERIFY(move.size >= 0);
    named.insert(move.name);
  }
  VELTO_VERIFY(static_cast<std::size_t>(named.size()) ==
               journal->moves.size() + static_cast<std::size_t>(journal->removals.size()));
  const auto again = velto::ParseSwapJournal(velto::SwapJournalText(*journal), name);
  VELTO_VERIFY(again && velto::SwapJournalText(*again) == velto::SwapJournalText(*journal));
  return 0;
}
