#pragma once

#include <string>
#include <vector>

#include "online/file_loaders.h"
#include "ui/controller.h"

namespace omb {

/// Runs a loader for each entry of its lists, one after another, and goes on to the interstitial. The game
/// has nothing to download, so the lists are empty and the room is never seen.
struct con_netDataGet : Controller {
    static const ObjectType type;

    /// An entry is a list file, an address, a target folder, and "img" for pictures or anything else for
    /// texts.
    std::vector<std::string> fileListFiles_list;
    std::vector<std::string> sourceUrl_list;
    std::vector<std::string> destinyFolder_list;
    std::vector<std::string> type_list;

    std::size_t entry = 0;
    Handle<FileLoader> loader;

    void create(Game& game) override;
    void step(Game& game) override;
    bool showsSaveErrors() const override { return false; }
};

}  // namespace omb
