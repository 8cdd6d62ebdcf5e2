// The real program's messages in the user's language: each case made on real
// files, then run under C (the exact English), German and one more language.
// The system's reasons come from the C library's own translations, so the
// test locales (made by the build, found through LOCPATH) must be there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "tests/cli/ProgramRun.h"

namespace {

using velto::test::ProgramOutcome;

// Paths are relative to the temporary folder the program runs in, and the cases find the set's
// files inside this folder.
const QString kFolder = QStringLiteral("data Splitted Files");
const QString kPlaceholder = QStringLiteral("data Splitted Files/data.bin");
// Disk k sits beside the placeholder; for example, Piece(2) is "data Splitted Files/data.bin Disk
// 2".
QString Piece(int k) { return kPlaceholder + QStringLiteral(" Disk ") + QString::number(k); }

// What a case expects in one language: a line of standard error (or output).
struct Expected {
  // Run sets this as LC_ALL, so it is C or a locale name such as de_DE.UTF-8.
  const char* locale;
  // It is matched against whole lines of the chosen stream, without the newline, so a line that
  // only contains it does not match.
  const char* line;
};

// Declared ahead so that Case can hold a preparation step that takes the fixture by reference.
class TranslatedMessagesTest;

struct Case {
  // This is also the suffix of the test's name, so it must hold only letters, digits or
  // underscores.
  const char* name;
  // Makes the files the case needs, through the program under C.
  std::function<void(TranslatedMessagesTest&)> prepare;
  QStringList arguments;
  // True where the line is looked for on standard output, as with verify's per-disk statuses;
  // otherwise standard error is searched.
  bool onStandardOutput;
  std::vector<Expected> expected;  // C first
};

class TranslatedMessagesTest : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // LC_ALL overrides LANG and the other category variables, so this one setting fixes the language
  // of the run.
  ProgramOutcome Run(const QStringList& arguments, const char* locale = "C") const {
    return RunWith(arguments, {{"LC_ALL", locale}});
  }
  // Under the language settings given, the others removed.
  ProgramOutcome RunWith(const QStringList& arguments,
                         const std::vector<std::pair<const char*, const char*>>& settings) const {
    QProcessEnvironment environment = velto::test::WithoutDisplay();
    // Clearing all four first keeps the tester's own settings from leaking in, so only the given
    // pairs decide the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : settings) environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    // Inserted after the settings, so every run finds the test locales whatever a row gives.
    environment.insert(QStringLiteral("LOCPATH"), QStringLiteral(VELTO_TEST_LOCPATH));
    return velto::test::RunProgram(QStringLiteral(VELTO_PROGRAM), arguments, dir_.path(), environment);
  }
  void WriteSource(qsizetype size) const {
    QByteArray bytes(size, Qt::Uninitialized);
    // Only the size matters to these cases; the bytes differ from run to run.
    for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    Write(QStringLiteral("data.bin"), bytes);
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // An ASSERT in a helper leaves only the helper, not the test, which goes on to run its locales.
  void Remove(const QString& name) const { ASSERT_TRUE(QFile::remove(dir_.filePath(name))); }
  // 4 disks of 3000, 3000, 3000 and 1000 bytes; `recovery` volumes.
  void Split(int recovery) const {
    WriteSource(10000);
    QStringList arguments = {QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s3000")};
    // For example, recovery 2 adds "-r2"; zero adds no option and so no recovery files.
    if (recovery > 0) arguments << QStringLiteral("-r%1").arg(recovery);
    const ProgramOutcome split = Run(arguments);
    ASSERT_EQ(split.status, 0) << split.err.toStdString();
  }

 private:
  QTemporaryDir dir_;
};

const std::vector<Case>& Cases() {
  // Built once, on the first call. TooManyPieces, for example, splits 40000 bytes at one byte a
  // piece, which gives 40000 pieces against the 32766 that the message names.
  static const std::vector<Case> cases = {
      {"SystemReasonOfAMissingSource",
       [](TranslatedMessagesTest&) {},
       {QStringLiteral("split"), QStringLiteral("missing.bin")},
       false,
       {{"C", "velto-splitter: missing.bin: No such file or directory."},
        {"de_DE.UTF-8", "velto-splitter: missing.bin: Datei oder Verzeichnis nicht gefunden."},
        {"ru_RU.UTF-8", "velto-splitter: missing.bin: Нет такого файла или каталога."}}},
      {"UnfinishedSplit",
       [](TranslatedMessagesTest& t) {
         t.Split(0);
         // The empty .splitting file beside the placeholder is what the expected message reads as
         // an unfinished split.
         t.Write(kPlaceholder + QStringLiteral(".splitting"), {});
       },
       {QStringLiteral("join"), kPlaceholder},
       false,
       {{"C",
         "velto-splitter: The split of data.bin did not finish, so its pieces are not a whole set. Nothing was "
         "joined. Split the file again."},
        {"de_DE.UTF-8",
         "velto-splitter: Das Aufteilen von data.bin wurde nicht abgeschlossen, seine Teile bilden daher keinen "
         "vollständigen Satz. Es wurde nichts zusammengefügt. Teilen Sie die Datei erneut."},
        {"fr_FR.UTF-8",
         "velto-splitter: Le découpage de data.bin ne s’est pas terminé : ses morceaux ne forment donc pas un jeu "
         "complet. Rien n’a été assemblé. Découpez le fichier à nouveau."}}},
      {"TooManyBadDisks",
       [](TranslatedMessagesTest& t) {
         t.Split(1);
         // With one recovery volume, two disks gone is one more than it can rebuild, as the
         // expected line says.
         t.Remove(Piece(1));
         t.Remove(Piece(3));
       },
       {QStringLiteral("join"), kPlaceholder},
       false,
       {{"C",
         "velto-splitter: Disk 1 and Disk 3 of 4 are missing; the recovery data can rebuild 1 disk. Nothing was "
         "joined."},
        {"de_DE.UTF-8",
         "velto-splitter: Disks 1 und 3 von 4 fehlen; die Wiederherstellungsdaten können 1 Disk neu erstellen. Es "
         "wurde nichts zusammengefügt."},
        {"ru_RU.UTF-8",
         "velto-splitter: Отсутствуют диски 1 и 3 из 4; данные восстановления позволяют восстановить 1 диск. "
         "Ничего не объединено."}}},
      {"DiskStatusesOfVerify",
       [](TranslatedMessagesTest& t) {
         t.Split(0);
         // verify names each disk's state on standard output, so this case looks there.
         t.Remove(Piece(2));
       },
       {QStringLiteral("verify"), kPlaceholder},
       true,
       {{"C", "data.bin Disk 2: MISSING"},
        {"de_DE.UTF-8", "data.bin Disk 2: FEHLT"},
        {"ru_RU.UTF-8", "data.bin Disk 2: ОТСУТСТВУЕТ"}}},
      {"RecoveryDataRefusal",
       [](TranslatedMessagesTest& t) {
         t.Split(1);
         // Recovery data that holds no description of its set.
         t.Write(kFolder + QStringLiteral("/data.bin.par2"), QByteArray(200, 'x'));
         // With the volume file removed as well, no recovery file is left that describes the set.
         t.Remove(kFolder + QStringLiteral("/data.bin.vol0+1.par2"));
       },
       {QStringLiteral("verify"), kPlaceholder},
       false,
       {{"C",
         "velto-splitter: the recovery data cannot be used: data.bin.par2: No sound description of the recovery set "
         "was found."},
        {"de_DE.UTF-8",
         "velto-splitter: die Wiederherstellungsdaten sind nicht verwendbar: data.bin.par2: Es wurde keine intakte "
         "Beschreibung des Wiederherstellungssatzes gefunden."},
        {"fr_FR.UTF-8",
         "velto-splitter: les données de récupération sont inutilisables : data.bin.par2 : Aucune description "
         "valide du jeu de récupération n’a été trouvée."}}},
      {"TooManyPieces",
       [](TranslatedMessagesTest& t) { t.WriteSource(40000); },
       {QStringLiteral("split"), QStringLiteral("data.bin"), QStringLiteral("-s1")},
       false,
       {{"C",
         "velto-splitter: data.bin would need 40000 pieces; a split makes at most 32766. Nothing was written. "
         "Choose a larger piece size."},
        {"de_DE.UTF-8",
         "velto-splitter: data.bin bräuchte 40000 Teile; höchstens 32766 sind möglich. Es wurde nichts "
         "geschrieben. Wählen Sie eine größere Teilgröße."},
        {"ru_RU.UTF-8",
         "velto-splitter: Для data.bin понадобилось бы частей: 40000, а разделение даёт не больше 32766. Ничего "
         "не записано. Выберите больший размер части."}}},
      {"MissingOperand",
       [](TranslatedMessagesTest&) {},
       {QStringLiteral("join")},
       false,
       {{"C", "velto-splitter: join: missing PLACEHOLDER"},
        {"de_DE.UTF-8", "velto-splitter: join: PLATZHALTER fehlt"},
        {"ru_RU.UTF-8", "velto-splitter: join: не указан аргумент ЗАГЛУШКА"}}},
  };
  return cases;
}

// The parameter lives in a subclass so the plain fixture can also serve the TEST_F below, which
// takes no case.
class TranslatedMessageCase : public TranslatedMessagesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TranslatedMessageCase, SaysItInTheUsersLanguageAndExactlyAsBeforeUnderC) {
  const Case& c = GetParam();
  // The files are made once, under C, and every locale then runs the same arguments over them.
  c.prepare(*this);
  for (const Expected& expected : c.expected) {
    SCOPED_TRACE(expected.locale);
    const ProgramOutcome outcome = Run(c.arguments, expected.locale);
    // A run that did not end stops the case, and the later locales are not tried.
    ASSERT_TRUE(outcome.ended);
    // Splitting on newline leaves an empty last element after the final newline, and no expected
    // line equals it.
    const QList<QByteArray> lines = (c.onStandardOutput ? outcome.out : outcome.err).split('\n');
    EXPECT_TRUE(lines.contains(QByteArray(expected.line))) << "wanted: " << expected.line << "\nstandard output:\n"
                                                           << outcome.out.toStdString() << "standard error:\n"
                                                           << outcome.err.toStdString();
  }
}

// Each instance is named after its case, so a failure names it, for example TooManyBadDisks,
// rather than an index.
INSTANTIATE_TEST_SUITE_P(Messages, TranslatedMessageCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The system's reason follows the language the program's texts are in, however
// the user chose it: under LANG=C the C library alone would ignore LANGUAGE.
TEST_F(TranslatedMessagesTest, TheSystemsReasonIsInTheLanguageOfTheRestOfTheMessage) {
  const QStringList split = {QStringLiteral("split"), QStringLiteral("missing.bin")};
  // Each row gives the variables to set and the whole standard error expected, newline included.
  const struct {
    std::vector<std::pair<const char*, const char*>> settings;
    const char* err;
  } rows[] = {
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "velto-splitter: missing.bin: Datei oder Verzeichnis nicht gefunden.\n"},
      {{{"LANGUAGE", "ru"}, {"LANG", "de_DE.UTF-8"}}, "velto-splitter: missing.bin: Нет такого файла или каталога.\n"},
      {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
       "velto-splitter: missing.bin : Aucun fichier ou dossier de ce type.\n"},
      {{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, "velto-splitter: missing.bin: No such file or directory.\n"},
  };
  // The rows show how the settings take effect: LANGUAGE=en under LANG=de_DE.UTF-8 gives English,
  // and the French row also changes the spacing, "missing.bin : Aucun".
  for (const auto& row : rows) {
    SCOPED_TRACE(row.err);
    // Compared exactly, unlike the cases above, which only look for one line among others.
    EXPECT_EQ(RunWith(split, row.settings).err, QByteArray(row.err));
  }
}

}  // namespace
