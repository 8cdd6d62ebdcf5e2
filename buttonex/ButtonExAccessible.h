#pragma once

#include <QAccessible>
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace velto {

class ButtonEx;

// What a screen reader learns of a ButtonEx: a push button named by its
// caption (the "&" markers read as the caption shows them), or by the
// widget's accessible name where the host gives one (a button that shows
// only a picture), described by its tooltip, with a Press action and the
// states of its face. The button's own look and input are not touched here.

// Installs the accessibility factory for ButtonEx; later calls do nothing.
void InstallButtonExAccessibility();

// The caption as read aloud: the first single "&" dropped, "&&" read as
// "&" ("&Split" is "Split", "Save && Exit" is "Save & Exit").
QString SpokenCaption(const QString& caption);

// Tells the accessibility clients, if any listen, that the button's name
// or one of its states changed.
void AnnounceNameChange(ButtonEx& button);
void AnnounceStateChange(ButtonEx& button, QAccessible::State changed);

}  // namespace velto
