#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>

namespace velto {

// The framework's standard font object. Controls hold it by shared pointer:
// a font property keeps the caller's object, so a change made through one
// holder shows through every other.
class StdFont {
 public:
  StdFont() = default;
  // A size that is not finite leaves the default 8.25.
  StdFont(const QString& name, double size, std::int16_t weight = 400);

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  // Points, e.g. 8.25. Always a finite number, so that it can be stored:
  // a size that is not (infinity, NaN) leaves the size as it was.
  double Size() const { return size_; }
  void SetSize(double points);
  // 400 regular, 700 bold.
  std::int16_t Weight() const { return weight_; }
  void SetWeight(std::int16_t weight) { weight_ = weight; }
  bool Bold() const { return weight_ >= 600; }
  void SetBold(bool bold) { weight_ = bold ? 700 : 400; }
  bool Italic() const { return italic_; }
  void SetItalic(bool italic) { italic_ = italic; }
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline) { underline_ = underline; }
  bool Strikethrough() const { return strikethrough_; }
  void SetStrikethrough(bool strikethrough) { strikethrough_ = strikethrough; }
  // 0 ANSI, 2 Symbol.
  std::int16_t Charset() const { return charset_; }
  void SetCharset(std::int16_t charset) { charset_ = charset; }

  // Same attributes (not the same object).
  bool SameAs(const StdFont& other) const;
  std::shared_ptr<StdFont> Clone() const;

  // The Qt font to draw with: the em height in whole logical pixels as the
  // platform rounds it (8.25 pt -> 11 px), so text metrics do not depend on
  // the screen's reported dots per inch.
  QFont ToQFont() const;
  // The attributes of a Qt font; a size in pixels counts at 96 dots per inch.
  static std::shared_ptr<StdFont> FromQFont(const QFont& font);

 private:
  QString name_ = QStringLiteral("MS Sans Serif");
  double size_ = 8.25;
  std::int16_t weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
  std::int16_t charset_ = 0;
};

using StdFontRef = std::shared_ptr<StdFont>;

}  // namespace velto
