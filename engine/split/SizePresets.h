#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace velto {

// Piece sizes that fit common media, each with the word the command line
// takes for it. The sizes are what the medium holds for files, not its
// nominal size: 4 GiB does not fit FAT32, whose files stop one byte short.
struct SizePreset {
  const char* label;    // for the window, translated in context "velto::SizePresets"
  const char* word;     // for --size
  std::int64_t bytes;
};

const std::vector<SizePreset>& SizePresets();

// The window's caption of a preset, in the user's language.
QString SizePresetLabel(const SizePreset& preset);

}  // namespace velto
