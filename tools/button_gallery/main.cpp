// button_gallery OUT.png: every look of the button on one sheet, for a
// person to check by eye. Each cell is a real ButtonEx drawn through its
// public members (properties, the host's ambient settings), then copied
// from its surface with its window mask, over a checked background so
// that holes show.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "buttonex/ButtonEx.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/WindowFonts.h"
#include "platform/toolkit/AmbientProperties.h"

#include "app/icons/calculator_button.xpm"

namespace velto {

namespace {

// Each cell takes this many pixels across; a row's width is kMargin * 2 plus this times its cell
// count, so a row of ten cells needs 16 + 1200 = 1216 pixels.
constexpr int kCellWidth = 120;
// Height of the row title band and, below it, of the band holding each cell's label; the button
// starts 2 * 14 + 2 = 30 pixels below the row's top.
constexpr int kLabelHeight = 14;
constexpr int kMargin = 8;

// A 16 x 16 picture drawn here: a red square with a yellow diamond on blue,
// the default transparent colour.
QImage TestPicture() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 255));
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) image.setPixel(x, y, qRgb(200, 0, 0));
  }
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) {
      // Taxicab distance from the centre 7.5, 7.5 picks the diamond: x 7, y 7 gives 0.5 + 0.5 = 1
      // and is yellow, x 4, y 7 gives 4 and is yellow, x 4, y 4 gives 7 and stays red.
      if (std::abs(x - 7.5) + std::abs(y - 7.5) < 4.5) image.setPixel(x, y, qRgb(255, 255, 0));
    }
  }
  return image;
}

// A rounded 100 x 30 skin of one colour with a dark rim; the corners are
// blue, the holes.
QImage Skin(QRgb fill) {
  QImage image(100, 30, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 255));
  QPainter painter(&image);
  // Without antialiasing each corner pixel is either the fill, the rim or pure blue, so the blue
  // holes keep an exact colour.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(qRgb(40, 40, 40));
  painter.setBrush(QColor(fill));
  painter.drawRoundedRect(QRect(0, 0, 99, 29), 12, 12);
  return image;
}

// Wraps an image as a shared bitmap picture, the form the button's picture and skin setters take.
StdPictureRef Picture(const QImage& image) {
  return std::make_shared<StdPicture>(image, StdPicture::Bitmap);
}

// One cell of the sheet: its label, the button's size in twips, whether the host asks for the
// default cue, and the calls that give the button its look; 1215 x 375 is the size most cells use.
struct Setup {
  QString label;
  int widthTwips = 1215;
  int heightTwips = 375;
  bool focusCue = false;
  std::function<void(ButtonEx&)> configure;
};

class Sheet {
 public:
  // Add appends to the last row, so NewRow must be called before the first Add.
  void NewRow(const QString& title) { rows_.push_back({title, {}}); }
  void Add(Setup setup) { rows_.back().cells.push_back(std::move(setup)); }

  // Measures every row first to size the image, then draws each row's title, each cell's label and
  // each button left to right, stepping y by the same RowHeight used in the measuring pass.
  QImage Render() const {
    int width = 0;
    int height = kMargin;
    for (const Row& row : rows_) {
      width = std::max<int>(width, kMargin * 2 + static_cast<int>(row.cells.size()) * kCellWidth);
      height += RowHeight(row);
    }
    // The sheet is never narrower than 400 pixels, whatever its rows hold.
    QImage sheet(std::max(width, 400), height, QImage::Format_RGB32);
    sheet.fill(qRgb(236, 236, 236));
    QPainter painter(&sheet);
    QFont labelFont(QStringLiteral("Tahoma"));
    labelFont.setPixelSize(10);
    painter.setFont(labelFont);
    int y = kMargin;
    for (const Row& row : rows_) {
      painter.setPen(qRgb(0, 0, 96));
      // The row title is drawn with its baseline 10 pixels below the row's top, inside the first
      // label band.
      painter.drawText(QPoint(kMargin, y + 10), row.title);
      int x = kMargin;
      for (const Setup& cell : row.cells) {
        painter.setPen(qRgb(60, 60, 60));
        painter.drawText(QRect(x, y + kLabelHeight, kCellWidth - 4, kLabelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, cell.label);
        DrawCell(painter, cell, QPoint(x, y + 2 * kLabelHeight + 2));
        x += kCellWidth;
      }
      y += RowHeight(row);
    }
    return sheet;
  }

 private:
  struct Row {
    QString title;
    std::vector<Setup> cells;
  };

  // Takes the tallest cell's heightTwips / 15 plus 12, then adds both label bands and padding: a
  // 375-twip cell gives 25 + 12 = 37, and the row is 28 + 6 + 37 + 4 = 75 pixels.
  static int RowHeight(const Row& row) {
    int tallest = 0;
    for (const Setup& cell : row.cells) tallest = std::max(tallest, cell.heightTwips / 15 + 12);
    return 2 * kLabelHeight + 6 + std::max(tallest, 0) + 4;
  }

  // Builds a fresh host and button for every cell, so no setting leaks from one cell into the
  // next.
  static void DrawCell(QPainter& painter, const Setup& setup, QPoint at) {
    // Declared before the button so it is destroyed after it, as the button keeps this host's
    // address.
    AmbientProperties host;
    host.SetUserMode(true);
    ButtonEx button;
    button.SetAmbient(&host);
    // Width and height are set before InitProperties, and configure runs after it, so the cell's
    // own settings are the last applied.
    button.SetWidth(setup.widthTwips);
    button.SetHeight(setup.heightTwips);
    button.InitProperties();
    // The default cue comes from the host's ambient setting, not from a button property.
    if (setup.focusCue) host.SetDisplayAsDefault(true);
    setup.configure(button);

    // The face is taken by reference from the button, which lives until the end of this method,
    // past the drawImage that reads it.
    const QImage& face = button.Image();
    // A checked ground under the cell shows where the control has holes.
    const QRect area(at, face.size() + QSize(8, 8));
    for (int y = area.top(); y <= area.bottom(); y += 4) {
      for (int x = area.left(); x <= area.right(); x += 4) {
        // Squares alternate by the parity of their column plus row index, counted from the area's
        // corner, in steps of 4 pixels.
        const bool dark = ((x - area.left()) / 4 + (y - area.top()) / 4) % 2 == 0;
        painter.fillRect(QRect(x, y, 4, 4), dark ? qRgb(255, 160, 200) : qRgb(255, 255, 255));
      }
    }
    // The button sits 4 pixels inside the checked area on every side, which is why the area is 8
    // pixels larger than the face.
    const QPoint origin = at + QPoint(4, 4);
    const bool transparent = button.BackStyle() == 0;
    const bool masked = button.MaskPicture() && button.MaskPicture()->Handle() != 0;
    // A transparent button with no mask picture leaves only the checked ground in its cell.
    if (transparent && !masked) return;  // nothing shows
    // The clip set below is undone by restore, so it does not cut the later cells or labels.
    painter.save();
    // For a transparent button only the pixels inside its window mask, moved to the cell's origin,
    // are copied, so the checked ground shows through the holes.
    if (transparent) painter.setClipRegion(button.mask().translated(origin));
    painter.drawImage(origin, face);
    painter.restore();
  }

  std::vector<Row> rows_;
};

// Maps the Value used by these cells to a label; 3 has no name of its own and any other value
// gives an empty string.
QString StateName(int state) {
  switch (state) {
    case 0: return QStringLiteral("pressed");
    case 1: return QStringLiteral("normal");
    case 2: return QStringLiteral("hot");
    case 3: return QStringLiteral("state 3");
  }
  return QString();
}

// Fifteen rows, one for each Appearance 0 to 2 and BorderStyle 0 to 4; each row holds the four
// states and disabled, first without the default cue and then with it.
void AddFaceGrid(Sheet& sheet) {
  for (int appearance = 0; appearance <= 2; ++appearance) {
    for (int border = 0; border <= 4; ++border) {
      sheet.NewRow(QStringLiteral("Appearance %1, BorderStyle %2%3")
                       .arg(appearance)
                       .arg(border)
                       .arg(appearance == 2 ? QStringLiteral(", SkinUp null") : QString()));
      for (bool focus : {false, true}) {
        for (int state : {1, 2, 0, 3}) {
          // The lambda captures by value, as it runs later in Render, after the loop variables are
          // gone.
          sheet.Add({StateName(state) + (focus ? QStringLiteral(" +cue") : QString()), 1215, 375,
                     focus, [=](ButtonEx& b) {
                       b.SetAppearance(appearance);
                       b.SetBorderStyle(border);
                       b.SetCaption(QStringLiteral("&Caption"));
                       if (appearance == 2) b.SetSkinUp(nullptr);  // a face, not a skin
                       b.SetValue(state);
                     }});
        }
        sheet.Add({focus ? QStringLiteral("disabled +cue") : QStringLiteral("disabled"), 1215, 375,
                   focus, [=](ButtonEx& b) {
                     b.SetAppearance(appearance);
                     b.SetBorderStyle(border);
                     b.SetCaption(QStringLiteral("&Caption"));
                     if (appearance == 2) b.SetSkinUp(nullptr);
                     b.SetEnabled(false);
                   }});
      }
    }
  }
}

// Per appearance, a row of a caption with a picture in each state, then disabled, then a cell that
// keeps the state pictures InitProperties gives instead of nulling them.
void AddPictures(Sheet& sheet) {
  const QImage picture = TestPicture();
  for (int appearance = 0; appearance <= 2; ++appearance) {
    sheet.NewRow(QStringLiteral("Picture beside the caption, Appearance %1").arg(appearance));
    for (int state : {1, 2, 0, 3}) {
      sheet.Add({StateName(state), 1215, 375, false, [=](ButtonEx& b) {
                   b.SetAppearance(appearance);
                   if (appearance == 2) b.SetSkinUp(nullptr);
                   // Appearance 0 is shown with BorderStyle 4 and the others with 1.
                   b.SetBorderStyle(appearance == 0 ? 4 : 1);
                   b.SetCaption(QStringLiteral("&Picture"));
                   b.SetPicture(Picture(picture));
                   // A loaded button: null state pictures fall back to Picture.
                   b.SetPictureDown(nullptr);
                   b.SetPictureOver(nullptr);
                   b.SetPictureDisabled(nullptr);
                   b.SetPictureFocus(nullptr);
                   b.SetValue(state);
                 }});
    }
    sheet.Add({QStringLiteral("disabled"), 1215, 375, false, [=](ButtonEx& b) {
                 b.SetAppearance(appearance);
                 if (appearance == 2) b.SetSkinUp(nullptr);
                 b.SetCaption(QStringLiteral("&Picture"));
                 b.SetPicture(Picture(picture));
                 b.SetPictureDisabled(nullptr);
                 b.SetEnabled(false);
               }});
    sheet.Add({QStringLiteral("empty PictureDown"), 1215, 375, false, [=](ButtonEx& b) {
                 b.SetAppearance(appearance);
                 if (appearance == 2) b.SetSkinUp(nullptr);
                 b.SetCaption(QStringLiteral("&Picture"));
                 b.SetPicture(Picture(picture));
                 b.SetValue(0);
               }});
  }

  // A row for HighlightPicture in three states, with HighlightPicture on while disabled, and with
  // DrawHighlight called on a button that has only a picture.
  sheet.NewRow(QStringLiteral("HighlightPicture, HighlightColor red"));
  for (int state : {1, 2, 0}) {
    sheet.Add({StateName(state), 1215, 375, false, [=](ButtonEx& b) {
                 b.SetCaption(QStringLiteral("&Highlight"));
                 b.SetHighlightColor(0x000000FF);
                 b.SetPicture(Picture(picture));
                 b.SetPictureDown(nullptr);
                 b.SetPictureOver(nullptr);
                 b.SetPictureDisabled(nullptr);
                 b.SetHighlightPicture(true);
                 b.SetValue(state);
               }});
  }
  sheet.Add({QStringLiteral("disabled"), 1215, 375, false, [=](ButtonEx& b) {
               b.SetCaption(QStringLiteral("&Highlight"));
               b.SetPicture(Picture(picture));
               b.SetPictureDisabled(nullptr);
               b.SetHighlightPicture(true);
               b.SetEnabled(false);
             }});
  sheet.Add({QStringLiteral("DrawHighlight"), 1215, 375, false, [=](ButtonEx& b) {
               b.SetCaption(QStringLiteral("&Highlight"));
               b.SetPicture(Picture(picture));
               b.DrawHighlight();
             }});
}

// All five skins share one shape and differ only in fill, so each state's skin can be told apart
// by colour alone.
void AddSkins(Sheet& sheet) {
  const QImage up = Skin(qRgb(120, 200, 120));
  const QImage down = Skin(qRgb(60, 140, 60));
  const QImage over = Skin(qRgb(170, 240, 170));
  const QImage disabled = Skin(qRgb(190, 190, 190));
  const QImage focus = Skin(qRgb(120, 200, 230));
  // Holds copies of the five skins, so each cell's lambda that calls it carries them too.
  const auto skinned = [=](ButtonEx& b) {
    b.SetAppearance(2);
    b.SetCaption(QStringLiteral("&Skin"));
    b.SetSkinUp(Picture(up));
    b.SetSkinDown(Picture(down));
    b.SetSkinOver(Picture(over));
    b.SetSkinDisabled(Picture(disabled));
    b.SetSkinFocus(Picture(focus));
  };
  sheet.NewRow(QStringLiteral("Skins (Appearance 2), 100 x 30 pixels with blue corners as holes"));
  for (int state : {1, 2, 0}) {
    sheet.Add({StateName(state), 1215, 375, false, [=](ButtonEx& b) {
                 skinned(b);
                 b.SetValue(state);
               }});
  }
  // The focus skin is looked for with the host's default cue on and Value 1.
  sheet.Add({QStringLiteral("normal +cue"), 1215, 375, true, [=](ButtonEx& b) {
               skinned(b);
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("disabled"), 1215, 375, false, [=](ButtonEx& b) {
               skinned(b);
               b.SetEnabled(false);
             }});
  sheet.Add({QStringLiteral("picture, hot"), 1215, 375, false, [=](ButtonEx& b) {
               skinned(b);
               b.SetPicture(Picture(TestPicture()));
               b.SetPictureOver(nullptr);
               b.SetValue(2);
             }});
  // Sets no skin at all, so SkinUp keeps what InitProperties gave, unlike the next cell, which
  // nulls it.
  sheet.Add({QStringLiteral("empty SkinUp"), 1215, 375, false, [=](ButtonEx& b) {
               b.SetAppearance(2);
               b.SetCaption(QStringLiteral("&Skin"));
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("null SkinUp"), 1215, 375, false, [=](ButtonEx& b) {
               b.SetAppearance(2);
               b.SetCaption(QStringLiteral("&Skin"));
               b.SetSkinUp(nullptr);
               b.SetValue(1);
             }});
}

// Buttons set the way the program's windows set them: two rows, one of the main window's buttons
// and one of the calculator's, each in several states.
void AddWindowLooks(Sheet& sheet) {
  const auto mainWindowButton = [](ButtonEx& b, const QString& caption) {
    b.SetAllowDefault(false);
    b.SetAllowFocus(false);
    b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25));
    b.SetHighlightColor(0x8000000D);
    b.SetCaption(caption);
  };
  // A picture-only button nudged 2 pixels left and 4 up, sized 375 x 285 twips in its cells, so
  // its row height is set by the taller Split cells.
  const auto calculatorButton = [](ButtonEx& b) {
    b.SetAllowDefault(false);
    b.SetAllowFocus(false);
    b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25));
    b.SetBorderStyle(3);
    b.SetCaption(QString());
    b.SetPicture(Picture(QImage(calculator_button)));
    b.SetPictureOffsetX(-2);
    b.SetPictureOffsetY(-4);
    // Stored settings carry no state pictures: they load as null.
    b.SetPictureDown(nullptr);
    b.SetPictureOver(nullptr);
    b.SetPictureDisabled(nullptr);
    b.SetPictureFocus(nullptr);
  };
  const auto operatorButton = [](ButtonEx& b, const QString& caption, OLE_COLOR colour,
                                 bool bold) {
    b.SetAllowDefault(false);
    b.SetAllowFocus(false);
    // Weight 700 when bold, 400 otherwise.
    b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25, bold ? 700 : 400));
    b.SetForeColor(colour);
    b.SetCaption(caption);
  };

  sheet.NewRow(QStringLiteral("The windows' buttons"));
  sheet.Add({QStringLiteral("Split normal"), 1215, 375, false, [=](ButtonEx& b) {
               mainWindowButton(b, QStringLiteral("Split"));
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("Split hot"), 1215, 375, false, [=](ButtonEx& b) {
               mainWindowButton(b, QStringLiteral("Split"));
               b.SetValue(2);
             }});
  sheet.Add({QStringLiteral("Split pressed"), 1215, 375, false, [=](ButtonEx& b) {
               mainWindowButton(b, QStringLiteral("Split"));
               b.SetValue(0);
             }});
  sheet.Add({QStringLiteral("Calculator normal"), 375, 285, false, [=](ButtonEx& b) {
               calculatorButton(b);
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("Calculator hot"), 375, 285, false, [=](ButtonEx& b) {
               calculatorButton(b);
               b.SetValue(2);
             }});
  sheet.Add({QStringLiteral("Calculator pressed"), 375, 285, false, [=](ButtonEx& b) {
               calculatorButton(b);
               b.SetValue(0);
             }});
  sheet.NewRow(QStringLiteral("The calculator's buttons"));
  sheet.Add({QStringLiteral("+ normal"), 360, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("+"), 8388736, false);
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("+ hot"), 360, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("+"), 8388736, false);
               b.SetValue(2);
             }});
  sheet.Add({QStringLiteral("+ pressed"), 360, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("+"), 8388736, false);
               b.SetValue(0);
             }});
  sheet.Add({QStringLiteral("7 normal"), 360, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("7"), 0x80000012, true);
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("C normal"), 360, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("C"), 16512, true);
               b.SetValue(1);
             }});
  sheet.Add({QStringLiteral("arrow normal"), 360, 375, false, [=](ButtonEx& b) {
               auto symbol = std::make_shared<StdFont>(QStringLiteral("Symbol"), 8.25);
               symbol->SetCharset(2);
               b.SetAllowDefault(false);
               b.SetAllowFocus(false);
               b.SetFont(symbol);
               b.SetForeColor(16512);
               b.SetCaption(QString(QChar(172)));
               b.SetValue(1);
             }});
  // The wider cell at 735 twips gives this button about twice the width of the other calculator
  // cells.
  sheet.Add({QStringLiteral("= normal"), 735, 375, false, [=](ButtonEx& b) {
               operatorButton(b, QStringLiteral("="), 8388736, false);
               b.SetValue(1);
             }});
}

}  // namespace

}  // namespace velto

using namespace velto;

// Writes one PNG: returns 2 on a wrong argument count, 1 if the file cannot be written, 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: button_gallery OUT.png\n");
    return 2;
  }
  // Set before QApplication is built, as that is when Qt picks its platform, so the tool runs with
  // no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Missing fonts only warn; the sheet is still drawn with whatever fonts Qt falls back to.
  if (!LoadWindowFonts()) std::fprintf(stderr, "button_gallery: some window fonts are missing\n");
  // Every button on the sheet is drawn with the classic scheme's system colours.
  ReplaceSysColorScheme(ClassicSysColorScheme());

  // Rows appear top to bottom in the order the Add functions run.
  Sheet sheet;
  AddWindowLooks(sheet);
  AddFaceGrid(sheet);
  AddPictures(sheet);
  AddSkins(sheet);

  const QImage image = sheet.Render();
  // Saved as PNG whatever extension the given name has; the name is read in the local 8-bit
  // encoding.
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "button_gallery: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
