// The stored settings' text form: parsed (a malformed one throws
// SettingsError and nothing else), and a parsed form written again parses.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "common/Verify.h"
#include "platform/toolkit/StoredForm.h"
#include "platform/toolkit/ToolkitError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  velto::StoredForm form;
  try {
    form = velto::ParseStoredForm(text);
  } catch (const velto::SettingsError&) {
    return 0;
  }
  velto::StoredForm again;
  try {
    again = velto::ParseStoredForm(velto::SerializeStoredForm(form));
  } catch (const velto::SettingsError&) {
    VELTO_VERIFY(!"a form written from a parsed one parses");
  }
  VELTO_VERIFY(again.size() == form.size());
  return 0;
}
