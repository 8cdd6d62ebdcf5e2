#include "platform/toolkit/StoredForm.h"

#include "platform/toolkit/ToolkitError.h"
#include "platform/toolkit/UserControl.h"

StoredForm ParseStoredForm(const QByteArray&) { return {}; }

QByteArray SerializeStoredForm(const StoredForm&) { return "[]"; }

void LoadInstance(UserControl& control, StoredInstance& stored) {
  control.ReadProperties(stored.Properties);
}

StoredInstance SaveInstance(UserControl& control, const QString& name) {
  StoredInstance stored;
  stored.ClassId = control.ClassId();
  stored.Name = name;
  control.WriteProperties(stored.Properties);
  return stored;
}
