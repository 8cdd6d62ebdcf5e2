/*
 * Builds every name of a split from text alone. These are the set's folder, the placeholder inside
 * it and the numbered piece paths. It also reads those names back: DiskNumberOf accepts only the
 * exact form PiecePath writes, for names held as text or as bytes, and PlaceholderOfPieceName
 * recovers the placeholder from a piece name.
 */
#include "engine/base/PieceLayout.h"

#include "engine/base/PathRoutines.h"

#include <cstdint>
#include <limits>

namespace velto {

PieceLayout PieceLayoutOf(const QString& sourcePath, const QString& outputFolder) {
  QString directory;
  QString name;
  DirectoryAndName(sourcePath, directory, name);
  // The copy is changed, not the argument, so "D:/Out" becomes "D:\Out" for the pieces.
  if (!outputFolder.isEmpty()) directory = QString(outputFolder).replace(u'/', u'\\');
  // "\report.doc" has an empty directory part; here the root is a real
  // folder, so the pieces go there, not into the current directory.
  if (directory.isEmpty() && !name.isEmpty() && IsPathSeparator(sourcePath.left(1))) directory = QStringLiteral("\\");
  PieceLayout layout;
  // "C:\Data\report.doc" splits into "C:\Data" and "report.doc", so the folder is "C:\Data\report
  // Splitted Files".
  layout.folder = WithTrailingBackslash(directory) + BaseNameOf(name) + QStringLiteral(" Splitted Files");
  // Only "\" separates here, so the placeholder keeps the source's own name, "report.doc".
  layout.placeholder = layout.folder + u'\\' + NameAfterBackslash(sourcePath);
  return layout;
}

QString BaseNameOf(const QString& name) {
  if (!name.contains(u'.')) return name;
  // "archive.tar.gz": the extension "gz" and its dot take 3 of 14 characters, leaving
  // "archive.tar".
  return name.left(name.size() - ExtensionOf(name).size() - 1);
}

QString PiecePath(const QString& placeholderPath, int number) {
  return placeholderPath + QStringLiteral(" Disk ") + QString::number(number);
}

namespace {

int CodeOf(QChar c) { return c.unicode(); }
// Going through unsigned char keeps bytes above 127 from turning negative.
int CodeOf(char c) { return static_cast<unsigned char>(c); }

template <typename View>
std::optional<int> DiskNumberAfter(View name, View prefix, int most) {
  if (!name.startsWith(prefix)) return {};
  const View digits = name.sliced(prefix.size());
  // Ten digits hold any int; no more can be one.
  if (digits.isEmpty() || digits.size() > 10 || CodeOf(digits.front()) == '0') return {};
  // Ten digits can reach 9999999999, past int, so the sum is kept in 64 bits until it has been
  // checked against `most`.
  std::int64_t number = 0;
  for (const auto c : digits) {
    if (CodeOf(c) < '0' || CodeOf(c) > '9') return {};
    number = number * 10 + (CodeOf(c) - '0');
  }
  if (number > most) return {};
  return static_cast<int>(number);
}

}  // namespace

std::optional<int> DiskNumberOf(QStringView name, QStringView placeholderName, int most) {
  const QString prefix = placeholderName.toString() + QStringLiteral(" Disk ");
  return DiskNumberAfter(name, QStringView(prefix), most);
}

std::optional<int> DiskNumberOf(QByteArrayView name, QByteArrayView placeholderName, int most) {
  const QByteArray prefix = placeholderName.toByteArray() + " Disk ";
  return DiskNumberAfter(name, QByteArrayView(prefix), most);
}

QString PlaceholderOfPieceName(const QString& name) {
  const qsizetype cut = name.lastIndexOf(QStringLiteral(" Disk "));
  // A cut at 0 would leave an empty placeholder, so a name that starts with " Disk " has none.
  if (cut <= 0) return {};
  const QString placeholder = name.left(cut);
  // "report.doc Disk 12" gives "report.doc"; "report.doc Disk 012" gives empty. With int's maximum
  // as the bound, a number above kMostPieces still counts.
  return DiskNumberOf(QStringView(name), QStringView(placeholder), std::numeric_limits<int>::max())
             ? placeholder
             : QString();
}

}  // namespace velto
