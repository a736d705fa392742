#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/depth.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "core/save_change.h"
#include "core/shared_records.h"
#include "engine/engine.h"

namespace omb {

/// The few calls that go from a lower folder up to a higher one. app/ fills them in.
struct Callbacks {
    /// A question was answered; the text is the identifier of the answer.
    std::function<void(Game&, std::string_view)> popupAnswer;
    /// A shared level was finished with a new best, which the level service is to hear of.
    std::function<void(Game&)> sharedLevelFinished;
};

/// One running game. Nothing of it lives anywhere else, so a process can run as many as it likes.
struct Game : Engine {
    explicit Game(const Platform& outside) : Engine(*this, outside) {}

    Globals globals;
    Callbacks callbacks;
    StagedSaves stagedSaves;
    KnownRecords knownRecords;
    /// Every object type, for looking one up by its name.
    std::vector<const ObjectType*> objectTypes;

protected:
    void onQuit() override { writeWaitingSavesAtTheEnd(*this); }
};

/// Shows a sprite and does nothing else.
inline constexpr ObjectType empty{"empty"};

}  // namespace omb
