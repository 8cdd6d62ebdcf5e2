#include <QByteArray>

#include "buttonex/ButtonEx.h"
#include "buttonex/ButtonExAccessible.h"
#include "buttonex/ButtonExOffsets.h"
#include "buttonex/ButtonExSkinSize.h"
#include "buttonex/SurfaceDC.h"
#include "common/IntegerRules.h"
#include "platform/gdi/Gdi.h"

namespace velto {

// The face: DrawButton rebuilds the whole surface for a visual state (0
// pressed, 1 normal, 2 hot, 3 disabled, 4 focused) from the skin or the
// drawn edges, then the picture (ButtonExPictures.cpp), then the caption.
// It draws only into the surface's persistent image; the toolkit shows that
// image whenever the widget repaints.

namespace {

constexpr UINT kDefaultFrameFlags = BF_RECT | BF_ADJUST | BF_MONO;  // 0xA00F
constexpr UINT kPressedDefaultFlags = BF_RECT | BF_FLAT;            // 0x400F

// The caption as it is measured: without its first "&" ("&Total&" is
// measured as "Total&", "A&&B" as "A&B").
QString MeasuredCaption(const QString& caption) {
  const qsizetype marker = caption.indexOf(QLatin1Char('&'));
  if (marker < 0) return caption;
  return caption.left(marker) + caption.mid(marker + 1);
}

}  // namespace

double SkinExtentTwips(std::int32_t himetric) {
  // 1.76, not 2540 / 1440: a skin 2646 HIMETRIC wide makes the control
  // 1503.4 twips wide, which the window takes as 100 whole pixels.
  return himetric / 1.76;
}

void ButtonEx::RedrawAfter(ButtonExProperty property) {
  switch (RowOf(property).Redraw) {
    case RedrawRule::InDrawnState:
      DrawButton(DrawnState);
      return;
    case RedrawRule::InDisabledState:
      DrawButton(3);
      return;
    case RedrawRule::InNewValue:
      DrawButton(Value());
      return;
    case RedrawRule::None:
      return;
  }
}

void ButtonEx::ClearHighlight() { DrawButton(DrawnState); }

void ButtonEx::DrawButton(std::int32_t state) {
  // No pressed look while the pointer is outside, unless Space presses.
  if (LastHoverEvent == QLatin1String("MouseExit") && state == 0 && !spacePressed &&
      !accessiblePressPending) {
    return;
  }
  const bool wasPressed = LooksPressed();
  DrawState(state);
  if (LooksPressed() != wasPressed) {
    QAccessible::State changed;
    changed.pressed = true;
    AnnounceStateChange(*this, changed);
  }
}

void ButtonEx::DrawState(std::int32_t state) {
  const bool focus = ShowFocus;

  SetSurfacePicture(nullptr);
  SetMaskPicture(nullptr);
  Cls();

  const bool userMode = UserMode();

  // Toggle rule; the Value test comes first, so a latched toggle shows
  // pressed even when the hot state is asked for.
  if (Style() == 1) {
    if (Value() == 0) {
      state = 0;
    } else if (state != 2) {
      state = 1;
    }
  }

  if (Appearance() == 2 && SkinUp()) {
    DrawSkin(state, focus && userMode);
  } else {
    DrawFace(state, focus && userMode);
  }
  DrawPicture(state);
  DrawCaption(state);
}

void ButtonEx::DrawSkin(std::int32_t state, bool focus) {
  DrawnState = state;
  if (!FaceEnabled()) {
    state = 3;
    DrawnState = 3;
  } else if (focus && state == 1) {
    state = 4;  // drawn with SkinFocus, recorded as 1
  }

  SetBackStyle(0);
  SetSurfacePicture(SkinUp());
  StdPictureRef stateSkin;
  switch (state) {
    case 3: stateSkin = SkinDisabled(); break;
    case 0: stateSkin = SkinDown(); break;
    case 2: stateSkin = SkinOver(); break;
    case 4: stateSkin = SkinFocus(); break;
  }
  if (stateSkin) SetSurfacePicture(stateSkin);

  // An empty skin sets neither mask nor size.
  const StdPictureRef skin = SurfacePicture();
  if (!HasImage(skin)) return;
  SetMaskPicture(skin);
  // Each change of size runs the resize handling at once, with its own
  // complete redraw, before this one goes on.
  SetWidth(SkinExtentTwips(skin->Width()));
  SetHeight(SkinExtentTwips(skin->Height()));
}

void ButtonEx::DrawFace(std::int32_t state, bool focus) {
  SetBackStyle(1);

  UINT raised = EDGE_RAISED;
  UINT sunken = EDGE_SUNKEN;
  switch (BorderStyle()) {
    case 2:
      raised = EDGE_BUMP;
      sunken = EDGE_ETCHED;
      break;
    case 3:
    case 4:
      raised = BDR_RAISEDINNER;
      sunken = BDR_SUNKENOUTER;
      break;
  }

  const int W = velto::nearest(ScaleWidth());
  const int H = velto::nearest(ScaleHeight());
  RECT rect{0, 0, W, H};
  SurfaceDC dc(*this);

  // One-pixel frame along the edge; the rectangle shrinks inside it.
  const auto defaultFrame = [&] {
    if (focus && AllowDefault()) DrawEdge(dc, &rect, BDR_OUTER, kDefaultFrameFlags);
  };

  switch (state) {
    case 1:
      if (Appearance() == 1 && BorderStyle() != 0) {
        defaultFrame();
        DrawEdge(dc, &rect, raised, BF_RECT);
      } else if (Appearance() == 0 && BorderStyle() == 4) {
        defaultFrame();
        const OLE_COLOR foreColor = SurfaceForeColor();
        SetSurfaceForeColor(vbGrayText);
        const int R = rect.right;
        const int B = rect.bottom;
        Line(0, 0, R - 1, 0);
        Line(0, 0, 0, B);
        Line(R - 1, 0, R - 1, B);
        Line(0, B - 1, R - 1, B - 1);
        SetSurfaceForeColor(foreColor);
      } else {
        // A flat normal face shows no cues at all.
        focus = false;
      }
      break;
    case 2:
      defaultFrame();
      DrawEdge(dc, &rect, raised, BF_RECT);
      break;
    case 0:
      if (BorderStyle() != 0) {
        if (focus && AllowDefault()) {
          defaultFrame();
          DrawEdge(dc, &rect, BDR_SUNKENOUTER, kPressedDefaultFlags);
        } else {
          DrawEdge(dc, &rect, sunken, BF_RECT);
        }
      }
      break;
    default:
      break;
  }

  // The keyboard's cue shows whatever AllowFocus says: without it nobody
  // could tell which button Space and Enter would press.
  if ((AllowFocus() && focus) || KeyboardCueShown()) {
    const RECT focusRect{4, 4, velto::nearest(ScaleWidth() - 4), velto::nearest(ScaleHeight() - 4)};
    const OLE_COLOR foreColor = SurfaceForeColor();
    SetSurfaceForeColor(vbBlack);
    DrawFocusRect(dc, &focusRect);
    SetSurfaceForeColor(foreColor);
  }

  DrawnState = state;
}

void ButtonEx::DrawCaption(std::int32_t state) {
  OLE_COLOR foreColor = BorderStyle() == 4 ? vbGrayText : ForeColor();
  if (state == 2) foreColor = HighlightColor();
  if (state == 0 && LastHoverEvent != QLatin1String("MouseExit")) foreColor = HighlightColor();
  SetSurfaceForeColor(foreColor);

  SurfaceDC dc(*this);
  dc.SelectFont(SurfaceFont());

  // Measured through the same device context and font that draw it, as the
  // surface's own text measurement does on the platform.
  const QString measured = MeasuredCaption(Caption());
  const QByteArray measuredText = measured.toUtf8();
  SIZE extent{0, 0};
  GetTextExtentPoint32A(dc, measuredText.constData(), static_cast<int>(measured.size()), &extent);
  const int tw = extent.cx;
  const int th = extent.cy;

  const int W = velto::nearest(ScaleWidth());
  const int H = velto::nearest(ScaleHeight());
  // Takes back the shift DrawPicture gave a pressed picture.
  const int p = state == 0 && Picture() ? -1 : 0;
  int x;
  if (HasImage(imgPicture.Picture())) {
    // Centred between the picture's right edge and the control's.
    const int L = velto::nearest(p + imgPicture.Left() + imgPicture.Width());
    x = velto::div(velto::nearest(ScaleWidth() + L), 2) - velto::div(tw, 2);
  } else {
    x = p + velto::div(W, 2) - velto::div(tw, 2);
  }
  int y = velto::div(H, 2) - velto::div(th, 2);
  if (state == 0) {
    ++x;
    ++y;
  }

  UINT flags = DST_PREFIXTEXT;
  if (!FaceEnabled()) flags |= DSS_DISABLED;
  if (RightToLeft()) flags |= DSS_RIGHT;

  const QByteArray caption = Caption().toUtf8();
  DrawStateA(dc, nullptr, nullptr, caption.constData(), static_cast<WPARAM>(Caption().size()),
             OffsetPosition(x, CaptionOffsetX()), OffsetPosition(y, CaptionOffsetY()), 0, 0, flags);
}

}  // namespace velto
