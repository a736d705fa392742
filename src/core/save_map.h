// The form in which all four save files are kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/file_bounds.h"

namespace omb {

struct Game;

using SaveValue = std::variant<double, std::string>;
using SaveMap = std::map<std::string, SaveValue, std::less<>>;

/// A header with the version, a checksum, and the entries, scrambled. That shows up damage and discourages
/// casual editing; it keeps no secret.
std::string encodeSaveMap(const SaveMap& map);
std::optional<SaveMap> decodeSaveMap(std::string_view bytes);
/// The file around entries already laid out: what `encodeSaveMap` makes of them, and what `decodeSaveMap`
/// checks and unscrambles.
std::string sealSaveEntries(std::string_view entries);

/// Keeps a damaged file under another name, out of the way of the next write: the first of "FILE.damaged",
/// "FILE.damaged2" and so on that nothing holds yet.
void setAside(Game& game, const std::string& file);
/// Nothing when the file is missing. A damaged one, or one of more than `most` bytes, is kept under another
/// name, and so is missing from then on.
std::optional<SaveMap> loadSaveMap(Game& game, const std::string& file, std::size_t most = FileBound::save);
/// On failure the old file stays whole, and the player will be told. Within a `SaveChange` the file is
/// written with the rest of the change, and until then a load gives what was stored.
void storeSaveMap(Game& game, const std::string& file, const SaveMap& map);
/// Whether the file is there, or has been stored by the open change.
bool saveExists(Game& game, const std::string& file);

/// A text that holds a number gives that number, and a number gives its text.
std::optional<double> asNumber(const SaveValue& value);
std::string asText(const SaveValue& value);

}  // namespace omb
