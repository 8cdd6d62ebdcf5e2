/*
 * Holds the texts printed for --help and --version. The help is one translatable source text under
 * the context "velto::HelpText", so a translation is found only for this exact English text and
 * each change to it has to be carried into the translations. Its columns are aligned by hand with
 * spaces: options and commands on the left, their descriptions in one column after them, wrapped
 * to fit a terminal. The two numbers it cannot hold as fixed words are filled in after
 * translation.
 */
#include "cli/HelpText.h"

#include <QCoreApplication>

#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"

namespace velto {

// QString::arg replaces every occurrence of the lowest-numbered marker, so the first call fills
// all three %1 marks with the default piece size and the second fills %2 with the most pieces. As
// this runs on the translated text, a translation has to keep both markers. The number written in
// for %1 lengthens or shortens the --size lines it sits in, which are wrapped by hand, so their
// wrapping depends on how many digits the default has.
QString HelpText() {
  return QCoreApplication::translate("velto::HelpText",
      "Usage: velto-splitter\n"
      "  or:  velto-splitter FILE\n"
      "  or:  velto-splitter split FILE [--size SIZE] [--recovery N] [--replace]\n"
      "  or:  velto-splitter join PLACEHOLDER\n"
      "  or:  velto-splitter verify PLACEHOLDER\n"
      "  or:  velto-splitter repair PLACEHOLDER\n"
      "Cut a file into numbered pieces, one per disk, and join them back.\n"
      "With no arguments the window opens; with one existing FILE alone it opens\n"
      "with FILE in its name box. The window needs a display.\n"
      "\n"
      "  split FILE          write the pieces of FILE into the folder\n"
      "                      'BASE Splitted Files' beside it (BASE is FILE's name\n"
      "                      without its extension), with an empty placeholder\n"
      "                      named like FILE, the pieces 'NAME Disk 1',\n"
      "                      'NAME Disk 2', ... and the checksum list NAME.sha256\n"
      "                      (as 'sha256sum' prints it); with --recovery N also the\n"
      "                      PAR2 recovery data NAME.par2 and N volumes\n"
      "                      NAME.vol*.par2, listed too. A new split of the same\n"
      "                      file writes its set beside the earlier one and puts\n"
      "                      it in place only once it is whole, so a split that\n"
      "                      stops leaves the earlier set as it was\n"
      "  join PLACEHOLDER    rebuild the file in the placeholder's place from the\n"
      "                      pieces beside it; the pieces are kept. With the\n"
      "                      checksum list, only the listed pieces are joined and\n"
      "                      the file is replaced only if every one matches; disks\n"
      "                      missing or damaged are rebuilt from the recovery data\n"
      "                      when it can. PLACEHOLDER may also be one of the\n"
      "                      pieces or their folder; a missing placeholder is made\n"
      "  verify PLACEHOLDER  check the pieces against the checksum list NAME.sha256\n"
      "                      beside the placeholder, without joining; one line per\n"
      "                      disk, the name written as 'sha256sum' writes it; with\n"
      "                      recovery data, a last line on standard error says how\n"
      "                      many disks it can rebuild\n"
      "  repair PLACEHOLDER  make the missing pieces again from the recovery data,\n"
      "                      as new files; a damaged piece is first kept aside as\n"
      "                      'NAME Disk N.damaged', then made again in its place\n"
      "\n"
      "  -s, --size=SIZE     piece size in bytes, 1 to 2147483647 (default %1);\n"
      "                      a suffix K, M or G counts 1024, 1024^2 or 1024^3 bytes;\n"
      "                      'floppy' is %1 and 'cd' is 734003200; -s700K is\n"
      "                      --size 700K\n"
      "  -r, --recovery=N    write N recovery volumes, 0 to 255 (default 0), each\n"
      "                      the size of a piece: any N lost or damaged disks can\n"
      "                      then be rebuilt, by join or by 'par2 repair'\n"
      "      --replace       when the disk cannot hold the new set beside the\n"
      "                      earlier one, delete the earlier set first (without\n"
      "                      it such a split is refused and writes nothing)\n"
      "  -h, --help          display this help and exit\n"
      "  -V, --version       output version information and exit\n"
      "\n"
      "Limits: a split makes at most %2 pieces. Each piece's name, FILE's name\n"
      "followed by ' Disk' and the piece's number, must fit the file system's limit\n"
      "on a name: 255 bytes on common Linux file systems.\n"
      "\n"
      "Messages go to standard error; on a terminal a progress line is shown there\n"
      "too. Ctrl+C, SIGTERM or SIGHUP stops a split or join and removes what it\n"
      "wrote, leaving an earlier set as it was; the program then ends by that\n"
      "signal.\n"
      "\n"
      "Exit status:\n"
      "  0  success: the job was done, or every disk passed the check\n"
      "  1  the job failed or was refused (its message says why), or a disk did\n"
      "     not pass the check\n"
      "  2  usage error: the command line was wrong, or the window was asked for\n"
      "     with no display\n"
      "  130, 143, 129  stopped by Ctrl+C, SIGTERM or SIGHUP, after cleaning up\n")
      .arg(kDefaultPieceSize)
      .arg(kMostPieces);
}

// VELTO_VERSION is joined to the surrounding literals by the compiler, so it has to expand to a
// string literal. Unlike the help, this line is not passed through translation; like it, it ends
// with a newline.
QString VersionText() { return QStringLiteral("velto-splitter " VELTO_VERSION "\n"); }

}  // namespace velto
