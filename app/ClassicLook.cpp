/*
 * Applies the plain "Windows" widget style when Qt has it, a palette read from the system colour
 * table, and Tahoma 8.25 pt to the whole application.
 */
#include "app/ClassicLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "platform/gdi/SysColors.h"
#include "platform/toolkit/StdFont.h"

namespace velto {

void ApplyClassicLook(QApplication& app) {
  // When the style is unavailable, create returns nullptr and the current style stays.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
  // The widgets take their colours from the same system-colour table the
  // buttons draw with, so faces and edges match.
  const auto colour = [](int index) {
    const COLORREF c = GetSysColor(index);
    // A COLORREF keeps red in its low byte, then green, then blue: 0x00336699 gives red 0x99,
    // green 0x66, blue 0x33.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  };
  QPalette palette;
  palette.setColor(QPalette::Window, colour(COLOR_BTNFACE));
  palette.setColor(QPalette::Button, colour(COLOR_BTNFACE));
  palette.setColor(QPalette::WindowText, colour(COLOR_WINDOWTEXT));
  palette.setColor(QPalette::ButtonText, colour(COLOR_BTNTEXT));
  palette.setColor(QPalette::Base, colour(COLOR_WINDOW));
  palette.setColor(QPalette::Text, colour(COLOR_WINDOWTEXT));
  palette.setColor(QPalette::Light, colour(COLOR_BTNHIGHLIGHT));
  palette.setColor(QPalette::Midlight, colour(COLOR_3DLIGHT));
  palette.setColor(QPalette::Mid, colour(COLOR_BTNSHADOW));
  // Mid and Dark both take the button shadow, so both edge shades draw alike.
  palette.setColor(QPalette::Dark, colour(COLOR_BTNSHADOW));
  palette.setColor(QPalette::Shadow, colour(COLOR_3DDKSHADOW));
  palette.setColor(QPalette::Highlight, colour(COLOR_HIGHLIGHT));
  palette.setColor(QPalette::HighlightedText, colour(COLOR_HIGHLIGHTTEXT));
  palette.setColor(QPalette::ToolTipBase, colour(COLOR_INFOBK));
  palette.setColor(QPalette::ToolTipText, colour(COLOR_INFOTEXT));
  // A box's hint ("Beside the file") must not pass for its text.
  palette.setColor(QPalette::PlaceholderText, colour(COLOR_GRAYTEXT));
  // The colours above were set for every colour group; only these three roles then get a separate
  // disabled colour.
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, colour(COLOR_GRAYTEXT));
  }
  // Set on the application, so widgets made afterwards also start from this palette.
  app.setPalette(palette);
  app.setFont(StdFont(QStringLiteral("Tahoma"), 8.25).ToQFont());
}

}  // namespace velto
