/*
 * Implements the standard font's value behaviour. Only finite sizes are kept, equality and cloning
 * go field by field, and the conversions run to Qt through the platform font helper and back from
 * Qt's own attributes.
 */
#include "platform/toolkit/StdFont.h"

#include <cmath>

#include "platform/gdi/Fonts.h"
#include "platform/toolkit/OleTypes.h"

namespace velto {

StdFont::StdFont(const QString& name, double size, std::int16_t weight) : name_(name), weight_(weight) {
  SetSize(size);
}

void StdFont::SetSize(double points) {
  if (std::isfinite(points)) size_ = points;
}

bool StdFont::SameAs(const StdFont& other) const {
  // Face names match case-insensitively, but sizes compare exactly, so 8.25 and 8.2500001 differ.
  return name_.compare(other.name_, Qt::CaseInsensitive) == 0 && size_ == other.size_ &&
         weight_ == other.weight_ && italic_ == other.italic_ && underline_ == other.underline_ &&
         strikethrough_ == other.strikethrough_ && charset_ == other.charset_;
}

std::shared_ptr<StdFont> StdFont::Clone() const { return std::make_shared<StdFont>(*this); }

QFont StdFont::ToQFont() const {
  return QFontForPoints(name_, size_, weight_, italic_, underline_, strikethrough_, charset_);
}

std::shared_ptr<StdFont> StdFont::FromQFont(const QFont& font) {
  // A font sized in pixels reports a point size of -1, so its pixel size is scaled at 96 dots per
  // inch: 11 px gives 11 * 72 / 96 = 8.25 points.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
  // The weight is copied as Qt reports it, and the charset keeps its default of 0.
  auto result = std::make_shared<StdFont>(font.family(), points, static_cast<std::int16_t>(font.weight()));
  result->SetItalic(font.italic());
  result->SetUnderline(font.underline());
  result->SetStrikethrough(font.strikeOut());
  return result;
}

}  // namespace velto
