/*
 * Builds the control's member table once and answers description lookups from it. PropertyMembers
 * walks the property rows in order, placing the two read-only handles just ahead of the MouseIcon
 * row. TypeInfo appends the fixed methods and events after those properties and caches the whole
 * list in a function-local static. The table's order is therefore properties, then methods, then
 * events. Description searches that same table by name.
 */
#include "buttonex/ButtonEx.h"

namespace velto {

// The control's type information: each public member in interface order with
// the description a host's property browser or object browser shows.

namespace {

// The stored properties come from their rows; the two read-only handles
// stand between HighlightPicture and MouseIcon.
std::vector<ButtonEx::MemberInfo> PropertyMembers() {
  using M = ButtonEx::MemberInfo;
  std::vector<M> members;
  for (const ButtonExPropertyRow& row : kButtonExProperties) {
    // Both handles are pushed before the MouseIcon row's own entry; a row table without MouseIcon
    // yields no hDC or hWnd entries.
    if (row.Id == ButtonExProperty::MouseIcon) {
      members.push_back({"hDC", M::ReadOnlyProperty, nullptr});
      members.push_back({"hWnd", M::ReadOnlyProperty, nullptr});
    }
    members.push_back({row.Name, M::Property, row.Description});
  }
  return members;
}

}  // namespace

const std::vector<ButtonEx::MemberInfo>& ButtonEx::TypeInfo() {
  using M = MemberInfo;
  // Built on the first call only; every later call returns the same vector, so the reference stays
  // valid for the rest of the program.
  static const std::vector<MemberInfo> members = [] {
    std::vector<MemberInfo> all = PropertyMembers();
    const std::vector<MemberInfo> methodsAndEvents = {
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
    all.insert(all.end(), methodsAndEvents.begin(), methodsAndEvents.end());
    return all;
  }();
  return members;
}

QString ButtonEx::Description(const QString& memberName) {
  for (const MemberInfo& member : TypeInfo()) {
    // The match is case-insensitive, so "mouseicon" finds MouseIcon, and the first match in table
    // order wins.
    if (memberName.compare(QLatin1String(member.Name), Qt::CaseInsensitive) == 0) {
      // A member without a description, such as hDC or OLEDrag, gives an empty string, the same as
      // an unknown name.
      return member.Description ? QString::fromLatin1(member.Description) : QString();
    }
  }
  return {};
}

}  // namespace velto
