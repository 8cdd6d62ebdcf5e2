#pragma once

#include "platform/gdi/GdiTypes.h"

namespace velto {

// Border layers: the outer one is drawn on the rectangle's edge, the inner
// one a pixel inside it.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr UINT BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr UINT BDR_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT BDR_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;

constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;  // 0x0005
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;  // 0x000A
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;  // 0x0006
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;    // 0x0009

constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr UINT BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_ADJUST = 0x2000;
constexpr UINT BF_FLAT = 0x4000;
constexpr UINT BF_MONO = 0x8000;

// Draws the 3-D edge inside *rect on the sides the flags name, in the
// system colours:
//   raised outer: top-left COLOR_3DLIGHT, bottom-right COLOR_3DDKSHADOW;
//   raised inner: top-left COLOR_BTNHIGHLIGHT, bottom-right COLOR_BTNSHADOW;
//   sunken outer: top-left COLOR_BTNSHADOW, bottom-right COLOR_BTNHIGHLIGHT;
//   sunken inner: top-left COLOR_3DDKSHADOW, bottom-right COLOR_3DLIGHT.
// The bottom and right lines run the full length and own the corners they
// share with the top and left lines, so a raised button's top-right and
// bottom-left pixels are dark. BF_FLAT draws the outer layer all round in
// COLOR_BTNSHADOW and the inner in COLOR_BTNFACE; BF_MONO (which wins over
// BF_FLAT) the outer in COLOR_WINDOWFRAME and the inner in COLOR_WINDOW.
// With BF_ADJUST *rect then shrinks by the layers drawn (one pixel per layer
// on every side drawn). Other flag bits are ignored. Fails (0) for a dead
// context or no rectangle.
BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags);

}  // namespace velto
