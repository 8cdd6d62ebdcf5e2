#include "platform/dialogs/GetOpenFileName.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>
#include <cstring>

#include "platform/files/AnsiText.h"

namespace velto {

namespace {

QString PosixForm(QString path) { return path.replace(u'\\', u'/'); }

// Windows patterns "*.txt;*.doc" become Qt's "*.txt *.doc". "*.*" matches
// every name on Windows, but only names with a dot on Linux: it becomes "*".
QString NamePatterns(const QString& windowsPatterns) {
  QStringList patterns;
  for (QString pattern : windowsPatterns.split(u';', Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    patterns.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
  }
  return patterns.join(u' ');
}

// "All Files\0*.*\0\0" -> {"All Files (*)"}.
QStringList NameFilters(const char* filter) {
  QStringList filters;
  if (!filter) return filters;
  while (*filter) {
    const QString description = FromAnsi(filter);
    filter += std::strlen(filter) + 1;
    if (!*filter) break;  // a description without its pattern ends the list
    const QString patterns = FromAnsi(filter);
    filter += std::strlen(filter) + 1;
    filters.append(description + QStringLiteral(" (") + NamePatterns(patterns) + u')');
  }
  return filters;
}

std::optional<QString> ShowQtFileDialog(const OPENFILENAME& request) {
  const QString title = request.lpstrTitle && *request.lpstrTitle
                            ? FromAnsi(request.lpstrTitle)
                            : QCoreApplication::translate("velto::GetOpenFileName", "Open");
  QFileDialog dialog(request.hwndOwner, title);
  // Qt's own dialog behaves the same on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Show the descriptions alone, as the Windows dialog does.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (request.hwndOwner) dialog.setWindowModality(Qt::WindowModal);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // An existing file implies an existing folder. Qt's dialog has no
  // read-only check box, so OFN_HIDEREADONLY holds as it is.
  dialog.setFileMode(request.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
  const QStringList filters = NameFilters(request.lpstrFilter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.nFilterIndex >= 1 && request.nFilterIndex <= static_cast<std::uint32_t>(filters.size())) {
      dialog.selectNameFilter(filters.at(static_cast<qsizetype>(request.nFilterIndex) - 1));
    }
  }
  if (request.lpstrInitialDir && *request.lpstrInitialDir) {
    dialog.setDirectory(PosixForm(FromAnsi(request.lpstrInitialDir)));
  }
  // Qt appends the default suffix to every name without a dot, even one that
  // exists; a wildcard "extension" such as "*.*" would then make "README"
  // unpickable. Only a real extension is passed on.
  const QString defaultExtension = request.lpstrDefExt ? FromAnsi(request.lpstrDefExt) : QString();
  if (!defaultExtension.isEmpty() && !defaultExtension.contains(u'*') && !defaultExtension.contains(u'?')) {
    dialog.setDefaultSuffix(defaultExtension);
  }
  if (request.lpstrFile && request.nMaxFile > 0) {
    const QString initialName = FromAnsi(request.lpstrFile, request.nMaxFile);
    if (!initialName.isEmpty()) dialog.selectFile(PosixForm(initialName));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

thread_local std::uint32_t lastDialogError = 0;

OpenFileDialogHandler& CurrentHandler() {
  static OpenFileDialogHandler handler;
  return handler;
}

}  // namespace

std::uint32_t CommDlgExtendedError() { return lastDialogError; }

int GetOpenFileNameA(OPENFILENAME* request) {
  lastDialogError = 0;
  const OpenFileDialogHandler& handler = CurrentHandler();
  const std::optional<QString> chosen = handler ? handler(*request) : ShowQtFileDialog(*request);
  if (!chosen) return 0;
  const QByteArray path = ToAnsi(*chosen);
  // The path and its NUL must fit, or the call fails as a too-small buffer.
  if (!request->lpstrFile || static_cast<std::uint64_t>(path.size()) + 1 > request->nMaxFile) {
    lastDialogError = FNERR_BUFFERTOOSMALL;
    return 0;
  }
  std::memcpy(request->lpstrFile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
  return 1;
}

OpenFileDialogHandler SetOpenFileDialogHandler(OpenFileDialogHandler handler) {
  OpenFileDialogHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

}  // namespace velto
