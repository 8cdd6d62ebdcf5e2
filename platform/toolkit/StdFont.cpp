#include "platform/toolkit/StdFont.h"

#include "common/IntegerRules.h"
#include "platform/toolkit/OleTypes.h"

StdFont::StdFont(const QString& name, double size, std::int16_t weight)
    : name_(name), size_(size), weight_(weight) {}

bool StdFont::SameAs(const StdFont& other) const {
  return name_.compare(other.name_, Qt::CaseInsensitive) == 0 && size_ == other.size_ &&
         weight_ == other.weight_ && italic_ == other.italic_ && underline_ == other.underline_ &&
         strikethrough_ == other.strikethrough_ && charset_ == other.charset_;
}

std::shared_ptr<StdFont> StdFont::Clone() const { return std::make_shared<StdFont>(*this); }

QFont StdFont::ToQFont() const {
  QFont font(name_);
  font.setPixelSize(std::max(1, velto::nearest(size_ * PixelsPerInch / 72.0)));
  font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(weight_, 1, 1000)));
  font.setItalic(italic_);
  font.setUnderline(underline_);
  font.setStrikeOut(strikethrough_);
  // Text is drawn pixel-exact, as the platform draws it, and without
  // ligatures: "fi" stays two letters.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}
