#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QApplication;

// The classic desktop look both windows are laid out for: the plain
// "Windows" widget style, the classic grey palette, fonts sized for 96 dots
// per inch, and twips (15 to a pixel) for every position and size.

void ApplyClassicLook(QApplication& app);

// A font by its point size as the windows give it (8.25 pt Tahoma is 11 px).
QFont ClassicFont(const QString& face, double points, bool bold = false);

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);
