// What a screen reader reads of the main window's text boxes: every text
// query at every offset, the ends included, answers at once and consistently.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <vector>

#include "app/access/AccessibleTextBox.h"
#include "app/access/TextSpans.h"
#include "app/frmMain.h"

using namespace velto;

namespace {

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

struct Query {
  const char* name;
  TextSpan (*span)(const QString&, int, QAccessible::TextBoundaryType);
};
const Query kQueries[] = {{"at", SpanAt}, {"before", SpanBefore}, {"after", SpanAfter}};

// Texts a box may hold: empty, a number, a path with spaces and sentences,
// letters made of two code points, a character outside the first plane.
const QString kTexts[] = {QString(), QStringLiteral("1457644"), QStringLiteral("/tmp/my file. Two.bin"),
                          QStringLiteral("Zoe\u0301 \U0001D11E x"), QStringLiteral("  ")};

// Whatever is asked, the answer is a real piece of the text, or nothing.
TEST(TextSpans, EveryQueryAtEveryOffsetGivesAPieceOfTheText) {
  for (const QString& text : kTexts) {
    const int length = static_cast<int>(text.size());
    for (QAccessible::TextBoundaryType boundary : kBoundaries) {
      for (const Query& query : kQueries) {
        for (int offset = -3; offset <= length + 2; ++offset) {
          SCOPED_TRACE(testing::Message() << query.name << " " << boundary << " at " << offset << " of \""
                                          << text.toStdString() << "\"");
          const TextSpan span = query.span(text, offset, boundary);
          if (offset < 0 || offset > length) {
            EXPECT_EQ(span, TextSpan{});
            continue;
          }
          ASSERT_LE(0, span.start);
          ASSERT_LE(span.start, span.end);
          ASSERT_LE(span.end, length);
          EXPECT_EQ(span.text, text.mid(span.start, span.end - span.start));
        }
      }
    }
  }
}

// A line, a paragraph or no boundary: the whole text, read to its last
// character from anywhere in it, the end included.
TEST(TextSpans, TheLineIsTheWholeTextFromEveryOffset) {
  const QString text = QStringLiteral("1457644");
  for (QAccessible::TextBoundaryType boundary :
       {QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
    for (int offset = 0; offset <= text.size(); ++offset) {
      EXPECT_EQ(SpanAt(text, offset, boundary), (TextSpan{0, 7, text})) << offset;
      EXPECT_EQ(SpanBefore(text, offset, boundary), (TextSpan{0, 0, {}})) << offset;
      EXPECT_EQ(SpanAfter(text, offset, boundary), (TextSpan{7, 7, {}})) << offset;
    }
  }
}

TEST(TextSpans, WordsAndCharactersAtTheEnds) {
  const QString text = QStringLiteral("my file.bin");
  EXPECT_EQ(SpanAt(text, 0, QAccessible::WordBoundary), (TextSpan{0, 2, "my"}));
  EXPECT_EQ(SpanAt(text, 2, QAccessible::WordBoundary), (TextSpan{2, 3, " "}));
  // The end of the text: the last word, and no character.
  EXPECT_EQ(SpanAt(text, 11, QAccessible::WordBoundary), (TextSpan{8, 11, "bin"}));
  EXPECT_EQ(SpanBefore(text, 11, QAccessible::WordBoundary), (TextSpan{7, 8, "."}));
  EXPECT_EQ(SpanAfter(text, 8, QAccessible::WordBoundary), (TextSpan{11, 11, {}}));
  EXPECT_EQ(SpanAt(text, 11, QAccessible::CharBoundary), (TextSpan{11, 11, {}}));
  EXPECT_EQ(SpanBefore(text, 11, QAccessible::CharBoundary), (TextSpan{10, 11, "n"}));
  EXPECT_EQ(SpanAfter(text, 0, QAccessible::CharBoundary), (TextSpan{1, 2, "y"}));
  EXPECT_EQ(SpanBefore(text, 0, QAccessible::CharBoundary), (TextSpan{0, 0, {}}));
  // A letter of two code points and a character of two UTF-16 units are one
  // character each.
  const QString marks = QStringLiteral("e\u0301\U0001D11E");
  EXPECT_EQ(SpanAt(marks, 1, QAccessible::CharBoundary), (TextSpan{0, 2, "e\u0301"}));
  EXPECT_EQ(SpanAt(marks, 2, QAccessible::CharBoundary), (TextSpan{2, 4, "\U0001D11E"}));
  EXPECT_EQ(SpanAt(QString(), 0, QAccessible::WordBoundary), (TextSpan{0, 0, {}}));
}

class AccessibleBoxes : public ::testing::Test {
 protected:
  frmMain window_;
};

// Both boxes are read through our interface: name, whole value, and text.
TEST_F(AccessibleBoxes, NameValueAndTextOfBothBoxes) {
  window_.txtFileName->setText("/tmp/my file.bin");
  const struct {
    QLineEdit* box;
    const char* name;
    QString value;
  } rows[] = {{window_.txtFileName, "File Name", "/tmp/my file.bin"}, {window_.txtFileLength, "Split Size", "1457644"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(row.box);
    ASSERT_NE(dynamic_cast<AccessibleTextBox*>(box), nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), row.name);
    EXPECT_EQ(box->text(QAccessible::Value), row.value);
    EXPECT_TRUE(box->state().editable);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(row.value.size());
    EXPECT_EQ(text->characterCount(), length);
    EXPECT_EQ(text->text(0, -1), row.value);
    EXPECT_EQ(text->text(-5, length + 5), row.value);
    int start = 0;
    int end = 0;
    // -2 asks at the cursor, which QLineEdit leaves at the end.
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), row.value);
    EXPECT_EQ(text->textAtOffset(length, QAccessible::WordBoundary, &start, &end), row.value.section('.', -1));
    EXPECT_EQ(end, length);
    EXPECT_EQ(text->textAtOffset(length + 1, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(start, -1);
  }
}

TEST_F(AccessibleBoxes, EditingGoesThroughTheBox) {
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window_.txtFileLength);
  QAccessibleEditableTextInterface* edit = box->editableTextInterface();
  ASSERT_NE(edit, nullptr);
  edit->replaceText(0, 7, "2048");
  EXPECT_EQ(window_.txtFileLength->text(), "2048");
  edit->insertText(4, "0");
  EXPECT_EQ(window_.txtFileLength->text(), "20480");
  edit->deleteText(0, 1);
  EXPECT_EQ(window_.txtFileLength->text(), "480");
  edit->deleteText(2, 99);  // past the end: refused
  EXPECT_EQ(window_.txtFileLength->text(), "480");
}

// (What a screen reader hears on Tab goes through the real accessibility
// bus, which the offscreen platform lacks: tests/e2e/accessibility.sh.)

}  // namespace
