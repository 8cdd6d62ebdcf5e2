#include "buttonex/ButtonEx.h"

// The control's type information: each public member in interface order with
// the description a host's property browser or object browser shows.

const std::vector<ButtonEx::MemberInfo>& ButtonEx::TypeInfo() {
  using M = MemberInfo;
  static const std::vector<MemberInfo> members = {
      {"AllowDefault", M::Property, nullptr},
      {"AllowFocus", M::Property, nullptr},
      {"Appearance", M::Property, "Returns/sets whether or not the control is painted with 3-D effects."},
      {"BackColor", M::Property, "Returns/sets the background color used to display text and graphics in the control."},
      {"BorderStyle", M::Property, nullptr},
      {"Caption", M::Property, "Returns/sets the text displayed in the control."},
      {"CaptionOffsetX", M::Property, "Returns/sets the horizontal offset for displaying the caption."},
      {"CaptionOffsetY", M::Property, "Returns/sets the vertical offset for displaying the caption."},
      {"Enabled", M::Property, "Returns/sets a value that determines whether an object can respond to user-generated events."},
      {"ForeColor", M::Property, "Returns/sets the foreground color used to display text and graphics in the control."},
      {"Font", M::Property, "Returns/sets a Font object used to display text in the control."},
      {"HighlightColor", M::Property, "Returns/sets the highlight color used to display text and graphics when the mouse is over the control."},
      {"HighlightPicture", M::Property, "Returns/sets whether or not to highlight the object's picture with the HighlightColor."},
      {"hDC", M::ReadOnlyProperty, nullptr},
      {"hWnd", M::ReadOnlyProperty, nullptr},
      {"MouseIcon", M::Property, "Returns/sets a custom mouse icon."},
      {"MousePointer", M::Property, "Returns/sets the type of mouse pointer displayed when over part of the control."},
      {"OLEDropMode", M::Property, nullptr},
      {"Picture", M::Property, "Returns/sets a graphic to be displayed in the control."},
      {"PictureDisabled", M::Property, "Returns/sets a graphic to be displayed in the control for the disabled state."},
      {"PictureDown", M::Property, nullptr},
      {"PictureFocus", M::Property, nullptr},
      {"PictureOffsetX", M::Property, "Returns/sets the horizontal offset for displaying the picture."},
      {"PictureOffsetY", M::Property, "Returns/sets the vertical offset for displaying the picture."},
      {"PictureOver", M::Property, nullptr},
      {"RightToLeft", M::Property, "Determines text display direction and control visual appearance on a bidirectional system."},
      {"SkinDisabled", M::Property, "Returns/sets a graphic to be displayed for the control when it is disabled."},
      {"SkinDown", M::Property, "Returns/sets a graphic to be displayed for the control the mouse has been pressed over it."},
      {"SkinFocus", M::Property, "Returns/sets a graphic to be displayed for the control when it default."},
      {"SkinOver", M::Property, "Returns/sets a graphic to be displayed for the control when the mouse is over it."},
      {"SkinUp", M::Property, "Returns/sets a graphic to be displayed for the control."},
      {"Style", M::Property, "Returns/sets the style for the control."},
      {"ToolTipText", M::Property, "Returns/sets the text displayed when the mouse cursor is over the control."},
      {"TransparentColor", M::Property, "Returns/sets the color of the Picture property to make transparent."},
      {"Value", M::Property, "Returns/sets a default state for the control."},
      {"WhatsThisHelpID", M::Property, "Returns/sets an associated help context ID for the control."},
      {"ClearHighlight", M::Method, nullptr},
      {"DrawHighlight", M::Method, nullptr},
      {"Refresh", M::Method, nullptr},
      {"OLEDrag", M::Method, nullptr},
      {"Click", M::Event, "Occurs when the user presses and then releases a mouse button over the control."},
      {"KeyDown", M::Event, "Occurs when the user presses a key while the control has the focus."},
      {"KeyPress", M::Event, "Occurs when the user presses and releases an ANSI key."},
      {"KeyUp", M::Event, "Occurs when the user releases a key while the control has the focus."},
      {"MouseDown", M::Event, "Occurs when the user presses the mouse button while the control has the focus."},
      {"MouseEnter", M::Event, "Occurs when the user moves the mouse over the control after MouseExit event."},
      {"MouseExit", M::Event, "Occurs when the user moves the mouse out of the control after MouseEnter event."},
      {"MouseMove", M::Event, "Occurs when the user moves the mouse."},
      {"MouseUp", M::Event, "Occurs when the user releases the mouse button while the control has the focus."},
      {"OLECompleteDrag", M::Event, nullptr},
      {"OLEDragDrop", M::Event, nullptr},
      {"OLEDragOver", M::Event, nullptr},
      {"OLEGiveFeedback", M::Event, nullptr},
      {"OLESetData", M::Event, nullptr},
      {"OLEStartDrag", M::Event, nullptr},
      {"Resize", M::Event, "Occurs when a form is first displayed or the size of the control changes."},
  };
  return members;
}

QString ButtonEx::Description(const QString& memberName) {
  for (const MemberInfo& member : TypeInfo()) {
    if (memberName.compare(QLatin1String(member.Name), Qt::CaseInsensitive) == 0) {
      return member.Description ? QString::fromLatin1(member.Description) : QString();
    }
  }
  return {};
}
