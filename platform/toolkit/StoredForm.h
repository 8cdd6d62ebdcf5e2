#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/toolkit/PropertyBag.h"

namespace velto {

class UserControl;

// A window's stored control settings: an ordered list of instances, each with
// its class id ("Morwenstadel.ButtonEx"), its name ("cmdSplit", "Number(7)"),
// its extent in HIMETRIC and its property entries. The readable form is JSON:
//
//   [ { "class": "Morwenstadel.ButtonEx", "name": "cmdSplit",
//       "_extentx": 661, "_extenty": 503,
//       "properties": { "caption": "&Split", "allowfocus": false,
//         "font": { "type": "StdFont", "name": "Tahoma", "size": 8.25, ... },
//         "picture": { "type": "StdPicture", "kind": "icon", "png": "iVBOR..." } } } ]
//
// Keys keep their stored spelling; controls match them case-insensitively.
struct StoredInstance {
  QString ClassId;
  QString Name;
  std::int32_t ExtentX = 0;  // HIMETRIC
  std::int32_t ExtentY = 0;
  PropertyBag Properties;
};

using StoredForm = std::vector<StoredInstance>;

// Parses the readable form. Anything malformed throws SettingsError naming the
// instance (its name, or its position when the name itself is unreadable)
// and the key.
StoredForm ParseStoredForm(const QByteArray& text);
QByteArray SerializeStoredForm(const StoredForm& form);

// Loads a control from its stored settings: the extent, then the control's
// ReadProperties with the bag. Every failure comes back as SettingsError
// naming the instance and the key; its text says how far the load went (the
// properties read before the failing one keep their loaded values).
void LoadInstance(UserControl& control, StoredInstance& stored);
// The control's settings as they would be stored under the given name: its
// WriteProperties into a fresh bag, and its extent.
StoredInstance SaveInstance(UserControl& control, const QString& name);

// Loads a window's controls from its stored settings text: each instance
// goes to the control controlNamed gives for its name. Malformed settings, an
// instance the window has no control for, or a control the settings leave
// out throw SettingsError naming the instance.
void LoadStoredControls(const QByteArray& text, const QStringList& names,
                        const std::function<UserControl*(const QString& name)>& controlNamed);

// The text of a stored-settings file built into the program (":/settings/..."),
// or SettingsError when it is missing.
QByteArray ReadStoredSettings(const QString& resourcePath);

}  // namespace velto
