// The canvas as a map file. A save answers whether the file was written; when it was not, the old file is
// whole and the player is told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/map_file.h"

namespace omb {

/// The placed pieces as a map lists them: in creation order, at rest, and measured from the canvas's origin.
std::vector<MapPiece> EDITOR_mapParseToFile(Game& game);

/// These state the size of the whole canvas. The first tells the player of its success too.
bool EDITOR_mapSave(Game& game, std::string_view file);
bool EDITOR_mapSaveSilent(Game& game, std::string_view file);
/// These state the size that the pieces need, and at least that of the screen.
bool EDITOR_mapSaveSilentPhone(Game& game, std::string_view file);
std::string EDITOR_mapShareToUpload(Game& game, std::string_view separator);

/// Writes a downloaded map as it is. It is for the caller to tell the player of a failure.
[[nodiscard]] bool EDITOR_mapSaveSilentFromHTTP(Game& game, std::string_view file, std::string_view text);

/// Whether the file is there and starts with a size that a map may have.
bool isMapFile(Game& game, std::string_view file);
/// Adds the pieces of the file to the canvas, and leaves its size alone.
void EDITOR_mapLoad(Game& game, std::string_view file);

}  // namespace omb
