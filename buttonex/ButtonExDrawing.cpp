#include "buttonex/ButtonEx.h"

// Placeholder: the face-rendering developer fills this file.

void ButtonEx::RedrawAfter(const char*) {}

void ButtonEx::ClearHighlight() {}

void ButtonEx::DrawButton(std::int32_t) {}

void ButtonEx::DrawSkin(std::int32_t, bool) {}

void ButtonEx::DrawFace(std::int32_t, bool) {}

void ButtonEx::DrawCaption(std::int32_t) {}
