// What the game says when it leaves its data folder as it found it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/refusal.h"

namespace omb {

class Files;

/// The words of the box, in the language that the folder's main save names, read as it stands and with
/// nothing written, or else in the system's `systemLanguage` ("FR"), or else in English. They name the
/// folder, and the file that could not be read.
std::string refusalBox(Files& files, const FolderRefused& refusal, const std::filesystem::path& folder,
                       std::string_view systemLanguage);

}  // namespace omb
