// The texts built in the engine, the recovery library and the About box, with
// the program's own translations loaded as the program loads them: each in
// German and one more language, and unchanged with none loaded.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/AboutText.h"
#include "engine/base/ProgressWording.h"
#include "engine/split/SourceWatch.h"
#include "engine/split/SplitMarker.h"
#include "engine/checksums/ListedPieces.h"
#include "engine/recovery/JoinRebuild.h"
#include "engine/recovery/RecoveryFailure.h"
#include "platform/files/PosixBridge.h"
#include "platform/files/SystemReason.h"
#include "recovery/RecoveryError.h"

// A failing row prints its text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace velto {
namespace {

// text is called afresh under each language, because translation happens when the text is built,
// not when the row is made.
struct Row {
  const char* name;
  std::function<QString()> text;
  const char* english;
  const char* german;
  const char* other;  // in kOtherLanguage of the row
  const char* otherLanguage;
};

// Disk 1 and Disk 4 missing, Disk 2 damaged.
QString ThreeBadDisks() {
  using M = JoinRebuild::Marked;
  using B = JoinRebuild::BadDisk;
  // Marks Disk 1 and Disk 4 missing and Disk 2 damaged, out of 5 disks with 2 rebuildable. Every
  // language's expected text lists all three and both counts.
  return TooManyBadDisksText({M{1, B::Missing}, M{2, B::Damaged}, M{4, B::Missing}}, 5, 2);
}

// A refusal of the recovery library whose file name holds what looks like a
// blank: it is filled in once, after translation.
QString RefusalNamingAFile() {
  // The expected texts start with just x.par2 and keep x%2 as written, so any second substitution
  // into the file name would make the row fail.
  const RecoveryError error = RecoveryError::Data(
      "/data/x Splitted Files/x.par2",
      VELTO_RECOVERY_TEXT("velto::RecoveryError", "The recovery set's description of %1 is not sound."),
      {"x%2 Disk 1"});
  return FailureParagraph(RecoveryFailure(error, FailedJob::Verify));
}

// The About text separates its lines with CR LF; only the first line is compared.
QString FirstLineOfAbout() { return AboutText().section(QStringLiteral("\r\n"), 0, 0); }

// Every row is checked in German and in one of fr or ru.
const Row kRows[] = {
    {"SourceChanged", [] { return SourceChangedText(QStringLiteral("C:\\data\\big.iso")); },
     "big.iso changed while it was being split. Nothing was kept.",
     "big.iso wurde während des Aufteilens verändert. Es wurde nichts behalten.",
     "big.iso a changé pendant son découpage. Rien n’a été conservé.", "fr"},
    {"UnfinishedSplit", [] { return UnfinishedSplitText(QStringLiteral("C:\\data\\x Splitted Files\\x")); },
     "The split of x did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.",
     "Das Aufteilen von x wurde nicht abgeschlossen, seine Teile bilden daher keinen vollständigen Satz. Es wurde "
     "nichts zusammengefügt. Teilen Sie die Datei erneut.",
     "Разделение x не было завершено, поэтому его части не составляют полный набор. Ничего не объединено. "
     "Разделите файл заново.",
     "ru"},
    {"TooManyBadDisks", ThreeBadDisks,
     "Disk 1, Disk 2 and Disk 4 of 5 are missing or damaged; the recovery data can rebuild 2 disks. Nothing was "
     "joined.",
     "Disks 1, 2 und 4 von 5 fehlen oder sind beschädigt; die Wiederherstellungsdaten können 2 Disks neu "
     "erstellen. Es wurde nichts zusammengefügt.",
     "Les disques 1, 2 et 4 sur 5 manquent ou sont abîmés ; les données de récupération peuvent reconstruire 2 "
     "disques. Rien n’a été assemblé.",
     "fr"},
    {"RecoveryRefusalWithAFileName", RefusalNamingAFile,
     "x.par2: The recovery set's description of x%2 Disk 1 is not sound.",
     "x.par2: Die Beschreibung von x%2 Disk 1 im Wiederherstellungssatz ist nicht intakt.",
     "x.par2: Описание x%2 Disk 1 в наборе восстановления повреждено.", "ru"},
    {"SizeInMebibytes", [] { return ReadableSize(150ll << 20); }, "150 MiB", "150 MiB", "150 Mio", "fr"},
    {"SizeInGibibytes", [] { return ReadableSize(200ll << 30); }, "200 GiB", "200 GiB", "200 ГиБ", "ru"},
    {"SizeInBytes", [] { return ReadableSize(700); }, "700 bytes", "700 Byte", "700 байт", "ru"},
    {"DiskStatus", [] { return DiskStatusName(DiskStatus::WrongSize); }, "WRONG SIZE", "FALSCHE GRÖSSE",
     "TAILLE INCORRECTE", "fr"},
    {"OwnReasonOfTheFileCalls",
     [] {
       // A system error carrying the program's own reason kReadOnlyFile must read as the read-only
       // text, not as the general access-denied one.
       return SystemReason(SystemError{ERROR_ACCESS_DENIED, 0, kReadOnlyFile});
     },
     "File is read-only", "Datei ist schreibgeschützt", "Файл доступен только для чтения", "ru"},
    {"AboutBox", FirstLineOfAbout, "Velto File Splitter r1.0 beta release", "Velto File Splitter r1.0 Betaversion",
     "Velto File Splitter r1.0, version bêta", "fr"},
};

// The program's translation for `language`, installed for the row's lifetime.
class InstalledTranslation {
 public:
  // Reads velto_<language>.qm from the folder the build names, and installs it only if it loaded,
  // so the destructor removes only what was installed.
  explicit InstalledTranslation(const char* language) {
    const QString file = QStringLiteral(VELTO_QM_FOLDER "/velto_%1.qm").arg(QString::fromLatin1(language));
    loaded_ = translator_.load(file);
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  // Removing the translator brings the English texts back for the next language and for the last
  // check.
  ~InstalledTranslation() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
  }
  bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

class TranslatedTexts : public ::testing::TestWithParam<Row> {};

// English is checked first. Each language then lives only inside its loop pass, and the final
// English check proves the translators were removed.
TEST_P(TranslatedTexts, ReadInGermanInTheOtherLanguageAndUnchangedWithNoTranslation) {
  const Row& row = GetParam();
  EXPECT_EQ(row.text(), QString::fromUtf8(row.english));
  for (const auto& [language, expected] : {std::pair{"de", row.german}, std::pair{row.otherLanguage, row.other}}) {
    SCOPED_TRACE(language);
    const InstalledTranslation translation(language);
    ASSERT_TRUE(translation.loaded()) << "no velto_" << language << ".qm in " VELTO_QM_FOLDER;
    EXPECT_EQ(row.text(), QString::fromUtf8(expected));
  }
  EXPECT_EQ(row.text(), QString::fromUtf8(row.english));
}

// The row names become the test names.
INSTANTIATE_TEST_SUITE_P(Texts, TranslatedTexts, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velto
