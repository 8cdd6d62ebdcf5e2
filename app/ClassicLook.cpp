#include "app/ClassicLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "common/IntegerRules.h"

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr double kDotsPerInch = 96.0;
}  // namespace

void ApplyClassicLook(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
  QPalette palette;
  const QColor face(0xC0, 0xC0, 0xC0);
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Button, face);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
  palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  app.setPalette(palette);
  app.setFont(ClassicFont(QStringLiteral("Tahoma"), 8.25));
}

QFont ClassicFont(const QString& face, double points, bool bold) {
  QFont font(face);
  font.setPixelSize(velto::nearest(points * kDotsPerInch / 72.0));
  font.setBold(bold);
  // Classic UI text: crisp pixels, and no ligatures ("fi" stays two letters).
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  return font;
}

int TwipsToPixels(int twips) { return velto::nearest(twips / kTwipsPerPixel); }

int PixelsToTwips(int pixels) { return static_cast<int>(pixels * kTwipsPerPixel); }

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
