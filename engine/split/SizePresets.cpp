#include "engine/split/SizePresets.h"

#include <QCoreApplication>

namespace velto {

const std::vector<SizePreset>& SizePresets() {
  static const std::vector<SizePreset> presets = {
      // A formatted 1.44 MB floppy's free space: 2847 sectors of 512 bytes.
      {QT_TRANSLATE_NOOP("velto::SizePresets", "Floppy disk, 1.44 MB"), "floppy144", 1457664},
      // A Zip 100 holds 100,431,872 bytes formatted, less its file system.
      {QT_TRANSLATE_NOOP("velto::SizePresets", "Zip disk, 100 MB"), "zip", 100000000},
      {QT_TRANSLATE_NOOP("velto::SizePresets", "CD, 650 MB"), "cd650", 681574400},
      {QT_TRANSLATE_NOOP("velto::SizePresets", "CD, 700 MB"), "cd700", 734003200},
      // A single-layer DVD+R holds 4,700,372,992 bytes; its file system
      // takes a little of that.
      {QT_TRANSLATE_NOOP("velto::SizePresets", "DVD, 4.7 GB"), "dvd", 4700000000},
      {QT_TRANSLATE_NOOP("velto::SizePresets", "FAT32 stick, 4 GiB - 1 byte"), "fat32", 4294967295},
      // Mail limits count the attachment as sent: base64 with line breaks
      // makes 18,000,000 bytes about 24.6 MB.
      {QT_TRANSLATE_NOOP("velto::SizePresets", "E-mail, 25 MB limit"), "mail", 18000000},
  };
  return presets;
}

QString SizePresetLabel(const SizePreset& preset) {
  return QCoreApplication::translate("velto::SizePresets", preset.label);
}

}  // namespace velto
