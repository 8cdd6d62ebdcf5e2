#include "cli/VerifyReport.h"

#include <QCoreApplication>

#include "cli/ShaSumName.h"
#include "engine/split/SplitFile.h"

namespace velto {

int ReportVerify(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                 const StatusOutput::Sink& out) {
  if (const QString text = UncheckableText(placeholder, result); !text.isEmpty()) {
    errors.Message(text);
    return 1;
  }
  // The piece's own name, as sha256sum shows it in the folder.
  const QString name = FileNameOf(placeholder);
  for (std::size_t k = 0; k < result.disks.size(); ++k) {
    const DiskStatus status = result.disks[k];
    out(LineStartingWithName(PiecePath(name, static_cast<int>(k + 1)),
                             ": " + DiskStatusName(status).toUtf8() + '\n'));
  }
  // As sha256sum does: why a disk could not be read, on standard error.
  for (const QString& reason : result.reasons) {
    if (!reason.isEmpty()) errors.Message(reason);
  }
  if (const QString text = NotPassedText(result); !text.isEmpty()) {
    errors.Message(text);
    return 1;
  }
  return 0;
}

}  // namespace velto
