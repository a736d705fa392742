#pragma once

#include <string>

#include "engine/instance.h"

namespace omb {

/// Fetches the maker's file of prices, amounts and advert targets in the background, and lets it replace the
/// game's own. A value that is missing, no number or out of range changes nothing, and the others still
/// apply.
struct uti_remoteGameParameters : Instance {
    static const ObjectType type;

    /// Counts the waits for the network and the failed requests together.
    int failTimes = 0;
    int failTimesMax = 5;
    RequestId http_data = -1;
    /// The answer, from its arrival until the next frame applies it.
    std::string http_dataReceived;

    void onCreate(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onWeb(Game& game, const WebEvent& event) override;
};

/// Creates `remoteGameParameters`, which lasts for the whole run.
void startRemoteParameters(Game& game);

}  // namespace omb
