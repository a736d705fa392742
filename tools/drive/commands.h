#pragma once

#include <string>
#include <string_view>

#include "drive/harness.h"
#include "platform/screenshot.h"

namespace omb {

/// Carries out the drive tool's commands, which docs/drive.md lists.
class Commands {
public:
    explicit Commands(Harness& driven) : harness(driven) {}

    /// One line of JSON, without a line break; an object with "error" for a command that cannot be carried
    /// out.
    std::string answer(std::string_view line);

    Harness& harness;
    Screenshot camera{installedDirectory()};
};

}  // namespace omb
