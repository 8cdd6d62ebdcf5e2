#include "calculator/Calculator.h"

#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWindow>

#include "calculator/X11WindowName.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/StoredForm.h"

namespace velto {

namespace {

constexpr int BorderWidth = 1;  // the fixed single border, outside the client area
constexpr int ClientWidthTwips = 1635;
constexpr int ClientHeightTwips = 2415;

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsToPixelRect(left, top, width, height));
  return control;
}

StdFont Tahoma(bool bold) { return StdFont(QStringLiteral("Tahoma"), 8.25, bold ? 700 : 400); }

// The character codes a key press types: its text, or, for the keys whose
// control character may come without text, that character.
QString TypedText(const QKeyEvent* event) {
  if (!event->text().isEmpty()) return event->text();
  switch (event->key()) {
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    default:
      return QString();
  }
}

}  // namespace

Calculator::Calculator(QWidget* owner) : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(tr("Calculator"));
  setWindowTitle(QString());
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(BorderWidth);
  setFont(StdFont(QStringLiteral("System"), 9.75, 700).ToQFont());
  setFixedSize(TwipsToWholePixels(ClientWidthTwips) + 2 * BorderWidth,
               TwipsToWholePixels(ClientHeightTwips) + 2 * BorderWidth);
  // Where it was designed; the main window places it before it is shown.
  move(TwipsToWholePixels(6825) - BorderWidth, TwipsToWholePixels(4470) - BorderWidth);
  CreateControls();
  ConnectHandlers();
  Form_Load();
}

void Calculator::CreateControls() {
  ClientArea = new QWidget(this);
  ClientArea->setGeometry(BorderWidth, BorderWidth, TwipsToWholePixels(ClientWidthTwips), TwipsToWholePixels(ClientHeightTwips));
  QWidget* const client = ClientArea;

  Readout = Place(new QLabel(QStringLiteral("0."), client), 60, 45, 1515, 285);
  Readout->setObjectName(tr("Readout"));
  Readout->setTextFormat(Qt::PlainText);  // a seeded size-box text is shown as typed
  Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
  Readout->setLineWidth(1);
  Readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Readout->setFont(Tahoma(false).ToQFont());
  Readout->setAutoFillBackground(true);
  QPalette readoutColours = Readout->palette();
  readoutColours.setColor(QPalette::WindowText, Qt::black);
  readoutColours.setColor(QPalette::Window, Qt::white);
  Readout->setPalette(readoutColours);

  // Left, top, width and height in twips, one line per row of keys.
  const struct {
    CalculatorButton*& button;
    int left, top, width, height;
  } layout[] = {
      {Number[7], 60, 405, 360, 375},  {Number[8], 450, 405, 360, 375},  {Number[9], 825, 405, 360, 375},   {Operator[0], 1200, 405, 360, 375},
      {Number[4], 60, 810, 360, 375},  {Number[5], 450, 810, 360, 375},  {Number[6], 825, 810, 360, 375},   {Operator[1], 1200, 810, 360, 375},
      {Number[1], 60, 1200, 360, 375}, {Number[2], 450, 1200, 360, 375}, {Number[3], 825, 1200, 360, 375},  {Operator[2], 1200, 1200, 360, 375},
      {Number[0], 60, 1590, 750, 375},                                   {Decimal, 825, 1590, 360, 375},    {Operator[3], 1200, 1590, 360, 375},
      {Cancel, 60, 1980, 360, 375},    {ButtonEx1, 450, 1980, 360, 375}, {Operator[4], 825, 1980, 735, 375},
  };
  for (const auto& at : layout) {
    at.button = Place(CreateCalculatorButton(client, &host_), at.left, at.top, at.width, at.height);
  }
  LoadButtonSettings();

  Picture1 = Place(new QWidget(client), 600, 2400, 855, 15);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFocusPolicy(Qt::StrongFocus);
  NameKeys();
}

void Calculator::NameKeys() {
  // What a screen reader says for each key: its caption read aloud. The
  // backspace key's caption is a Symbol-font arrow, "C" clears.
  static const char* const kNumbers[] = {QT_TR_NOOP("Zero"), QT_TR_NOOP("One"),   QT_TR_NOOP("Two"),
                                         QT_TR_NOOP("Three"), QT_TR_NOOP("Four"), QT_TR_NOOP("Five"),
                                         QT_TR_NOOP("Six"),  QT_TR_NOOP("Seven"), QT_TR_NOOP("Eight"),
                                         QT_TR_NOOP("Nine")};
  static const char* const kOperators[] = {QT_TR_NOOP("Plus"), QT_TR_NOOP("Minus"), QT_TR_NOOP("Times"),
                                           QT_TR_NOOP("Divided by"), QT_TR_NOOP("Equals")};
  for (std::size_t i = 0; i < Number.size(); ++i) Number[i]->setAccessibleName(tr(kNumbers[i]));
  for (std::size_t i = 0; i < Operator.size(); ++i) {
    Operator[i]->setAccessibleName(tr(kOperators[i]));
  }
  Decimal->setAccessibleName(tr("Decimal point"));
  Cancel->setAccessibleName(tr("Clear"));
  ButtonEx1->setAccessibleName(tr("Backspace"));
  Readout->setAccessibleDescription(tr("Readout"));
  Picture1->setAccessibleName(Readout->text());
  Picture1->setAccessibleDescription(tr("Result"));
  // The window's caption stays empty; only screen readers hear this.
  setAccessibleName(tr("Calculator"));
}

void Calculator::LoadButtonSettings() {
  QHash<QString, CalculatorButton*> byName{
      {QStringLiteral("Decimal"), Decimal}, {QStringLiteral("Cancel"), Cancel},
      {QStringLiteral("ButtonEx1"), ButtonEx1}};
  for (std::size_t i = 0; i < Number.size(); ++i) byName.insert(QStringLiteral("Number(%1)").arg(i), Number[i]);
  for (std::size_t i = 0; i < Operator.size(); ++i) byName.insert(QStringLiteral("Operator(%1)").arg(i), Operator[i]);
  LoadStoredControls(ReadStoredSettings(QStringLiteral(":/settings/Calculator.json")), byName.keys(),
                     [&byName](const QString& name) -> UserControl* { return byName.value(name); });
}

void Calculator::ConnectHandlers() {
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(Number.size()); ++i) {
    OnClick(Number[i], this, [this, i] { Number_Click(i); });
  }
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(Operator.size()); ++i) {
    OnClick(Operator[i], this, [this, i] { Operator_Click(i); });
  }
  OnClick(Decimal, this, [this] { Decimal_Click(); });
  OnClick(ButtonEx1, this, [this] { ButtonEx1_Click(); });
  OnClick(Cancel, this, [this] { Cancel_Click(); });
}

void Calculator::SetSizeBox(QLineEdit* box) { sizeBox_ = box; }

void Calculator::Form_Load() { engine_.Reset(); }
void Calculator::Number_Click(std::int16_t index) { engine_.DigitEntry(index); }
void Calculator::Decimal_Click() { engine_.DecimalPoint(); }
void Calculator::Operator_Click(std::int16_t index) { engine_.OperatorPress(index); }
void Calculator::ButtonEx1_Click() { engine_.Backspace(); }
void Calculator::Cancel_Click() { engine_.Cancel(); }

void Calculator::Form_KeyPress(std::int16_t KeyAscii) {
  // The handlers are called directly, so no button is drawn pressed.
  if (KeyAscii >= '0' && KeyAscii <= '9') {
    Number_Click(static_cast<std::int16_t>(KeyAscii - '0'));
  } else if (KeyAscii == '.') {
    Decimal_Click();
  } else if (KeyAscii == '+') {
    Operator_Click(0);
  } else if (KeyAscii == '-') {
    Operator_Click(1);
  } else if (KeyAscii == '*') {
    Operator_Click(2);
  } else if (KeyAscii == '/') {
    Operator_Click(3);
  } else if (KeyAscii == '=') {
    Operator_Click(4);
  } else if (KeyAscii == 8) {  // Backspace
    ButtonEx1_Click();
  } else if (KeyAscii == 13) {  // Enter
    Operator_Click(4);
  } else if (KeyAscii == 27) {  // Esc
    hide();
  }
}

void Calculator::showEvent(QShowEvent* event) {
  // Every typed character reaches the window's platform window before Qt
  // hands it to the focused control, so watching there previews each one
  // exactly once. The platform window may be new on every showing;
  // installing again on the same one only moves the filter to the front.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  // The platform window may be new: give it the empty caption again.
  ClearX11WindowName(*this);
  QFrame::showEvent(event);
}

bool Calculator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == windowHandle()) {
    for (const QChar typed : TypedText(static_cast<QKeyEvent*>(event))) {
      Form_KeyPress(static_cast<std::int16_t>(typed.unicode()));
    }
  }
  return QFrame::eventFilter(watched, event);  // never consumed
}

QString Calculator::ReadoutCaption() const { return Readout->text(); }
void Calculator::SetReadoutCaption(const QString& text) {
  Readout->setText(text);
  // The strip holds the focus; named after the readout, it makes a screen
  // reader speak each new result as the name of what has the focus.
  // Only a new result is announced: the engine may write the same one twice.
  if (Picture1->accessibleName() != text) Picture1->setAccessibleName(text);
}
QString Calculator::NumberCaption(std::int16_t index) const { return ButtonCaption(Number.at(index)); }
QString Calculator::OperatorCaption(std::int16_t index) const { return ButtonCaption(Operator.at(index)); }

void Calculator::SetSizeBoxText(const QString& text) {
  if (sizeBox_) sizeBox_->setText(text);
}

void Calculator::FocusStrip() { Picture1->setFocus(); }
void Calculator::HideWindow() { hide(); }

void Calculator::Message(const QString& prompt, int style, const QString& title) { MsgBox(prompt, style, title); }

}  // namespace velto
