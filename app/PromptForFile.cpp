// PromptForFile: one file-open request, the chosen path back as text.

#include "app/PromptForFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "platform/dialogs/GetOpenFileName.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/AnsiText.h"

namespace velto {

namespace {

// The size of the request's older layout, the one the program was built
// against (it ends with lpTemplateName in a 32-bit build).
constexpr std::uint32_t kRequestSize = 76;
// Room for any path the file system takes (a deep folder, or a few hundred
// CJK characters at three bytes each), with its NUL.
constexpr int kFileBufferSize = PATH_MAX;

}  // namespace

QString PromptForFile(HWND owner, const QString& title, const QString& initialFileName,
                      const QString& filter, const std::optional<QString>& initialDirectory,
                      const QString& defaultExtension) {
  // The initial name, then NULs to the end of the buffer. A name that
  // fills it still gets its NUL, beyond what the dialog may write.
  QByteArray file = ToAnsi(initialFileName);
  file.append(std::max<qsizetype>(kFileBufferSize - file.size(), 1), '\0');

  // The list must end in two NULs, whether or not the caller ended its last
  // pattern with one ("All Files\0*.*\0" or "All Files\0*.*").
  QByteArray filterText = ToAnsi(filter);
  if (!filterText.endsWith('\0')) filterText.append('\0');
  filterText.append('\0');

  const QByteArray titleText = ToAnsi(title);
  const QByteArray directoryText = initialDirectory ? ToAnsi(*initialDirectory) : QByteArray();
  const QByteArray extensionText = ToAnsi(defaultExtension);

  OPENFILENAME request;
  request.lStructSize = kRequestSize;
  request.hwndOwner = owner;
  request.lpstrTitle = titleText.constData();
  request.lpstrFile = file.data();
  request.nMaxFile = kFileBufferSize;
  request.lpstrFilter = filterText.constData();
  request.nFilterIndex = 1;
  request.lpstrInitialDir = initialDirectory ? directoryText.constData() : nullptr;
  request.lpstrDefExt = extensionText.constData();
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (GetOpenFileNameA(&request) == 0) {
    // Cancelled, or failed. A path too long even for this buffer could
    // not be opened anyway; the user hears why nothing happened.
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
      MsgBox(QCoreApplication::translate("velto::PromptForFile", "The path of the chosen file is too long."),
             vbExclamation);
    }
    return {};
  }

  // Up to the first NUL: the rest of the buffer may still hold the tail of
  // the initial name.
  return FromAnsi(file.constData(), static_cast<std::size_t>(file.size()));
}

}  // namespace velto
