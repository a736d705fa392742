// The form in which all four save files are kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/file_bounds.h"

namespace omb {

struct Game;

using SaveValue = std::variant<double, std::string>;
using SaveMap = std::map<std::string, SaveValue, std::less<>>;
/// The entries of a file in the order in which they stand there.
using SaveEntry = std::pair<std::string, SaveValue>;
using SaveEntries = std::vector<SaveEntry>;

/// A header with the version, a checksum, and the entries, scrambled. That shows up damage and discourages
/// casual editing; it keeps no secret.
std::string encodeSaveMap(const SaveMap& map);
std::optional<SaveMap> decodeSaveMap(std::string_view bytes);
/// The same file, its entries in the order given. A key that stands twice means what it stood for first, as
/// it does in a map.
std::string encodeSaveEntries(const SaveEntries& entries);
std::optional<SaveEntries> decodeSaveEntries(std::string_view bytes);
/// What an entry adds to the file, and what the file takes without any.
std::size_t encodedSize(const SaveEntry& entry);
inline constexpr std::size_t emptySaveSize = 37;
/// The file around entries already laid out: what `encodeSaveMap` makes of them, and what `decodeSaveMap`
/// checks and unscrambles.
std::string sealSaveEntries(std::string_view entries);

/// Keeps a damaged file under another name, out of the way of the next write: the first of "FILE.damaged",
/// "FILE.damaged2" and so on that nothing holds yet.
void setAside(Game& game, const std::string& file);
/// Nothing when the file is missing. A damaged one, or one of more than `most` bytes, is kept under another
/// name, and so is missing from then on. One that the system cannot read is left as it is: the game throws
/// `FolderRefused` and ends, rather than take it for missing or damaged and write over it.
std::optional<SaveMap> loadSaveMap(Game& game, const std::string& file, std::size_t most = FileBound::save);
/// The file as the open change holds it, or as the disk does; nothing when it is missing, and no bytes at
/// all, which decode as damage, when it holds more than `most`. Throws `FolderRefused` when the system
/// cannot read it.
std::optional<std::string> readSaveBytes(Game& game, const std::string& file, std::size_t most);
/// The file as the disk holds it, without what a change holds back; nothing when it is missing or damaged,
/// which is left where it is.
std::optional<SaveMap> loadSavedMap(Game& game, const std::string& file);
/// On failure the old file stays whole, and the player will be told. Within a `SaveChange` the file is
/// written with the rest of the change, and until then a load gives what was stored.
void storeSaveMap(Game& game, const std::string& file, const SaveMap& map);
/// The same for a file already encoded.
void storeSaveBytes(Game& game, const std::string& file, std::string bytes);
/// Whether the file is there, or has been stored by the open change.
bool saveExists(Game& game, const std::string& file);

/// A text that holds a number gives that number, and a number gives its text.
std::optional<double> asNumber(const SaveValue& value);
std::string asText(const SaveValue& value);

}  // namespace omb
