/*
 * Supplies the game's platform from the machine's own parts and whatever a test has put in their
 * place. Time is counted in frames, and text dialogs wait in a queue until `answerDialog` posts
 * their result.
 */
#include "drive/machine.h"

#include "engine/room.h"

namespace omb {

Machine::Machine(Options machineOptions)
    : options(std::move(machineOptions)), disk(options.dataDirectory, installedDirectory()) {}

Platform Machine::platform() {
    // Without an identity from outside, each call replaces the local one, built on the current
    // `files`.
    Identity& player = identity ? *identity : localIdentity_.emplace(completions, *files);
    return {completions, *files,        *this,  *this,  *web,      codec,
            *this,       *videoAdverts, banner, player, *facebook, analytics_};
}

void Machine::holdFolder() {
    // Let go even when `files` is not the disk, in which case no lock is taken again.
    folder_.reset();
    if (files == &disk) folder_.emplace(options.dataDirectory);
}

bool Machine::answerDialog(const std::optional<std::string>& text) {
    if (dialogs_.empty()) return false;
    completions.post(DialogEvent{dialogs_.front(), text.has_value(), text.value_or("")});
    dialogs_.pop_front();
    return true;
}

double Machine::unixTime() {
    // `passTime` moves the start and `passFrame` the count, so both add up here.
    return startTime + static_cast<double>(frames_) / roomSpeed;
}

RequestId Machine::askText(std::string_view prompt, std::string_view /*defaultText*/) {
    note("dialog", prompt);
    return dialogs_.emplace_back(completions.newId());
}

}  // namespace omb
