/*
 * Carries the game's requests to the user: lines go to standard error, messages and questions open
 * as overlays, and links go to the system once parseWebAddress accepts them.
 */
#include "platform/window_host.h"

#include <iostream>

#include "platform/overlays/message_box.h"
#include "platform/overlays/text_dialog.h"
#include "platform/web_address.h"

namespace omb {

void WindowHost::log(std::string_view line) {
    std::cerr << line << '\n';
}

void WindowHost::showMessage(std::string_view text) {
    overlays_.open(std::make_unique<MessageBox>(font_, text));
}

RequestId WindowHost::askText(std::string_view prompt, std::string_view defaultText) {
    // The dialog needs the id to answer under, and the caller gets the same one to match it.
    const RequestId id = completions_.newId();
    overlays_.open(std::make_unique<TextDialog>(font_, completions_, id, prompt, defaultText));
    return id;
}

void WindowHost::openUrl(std::string_view url) {
    if (!parseWebAddress(url)) return log("A link was not opened: it is no web address.");
    if (SDL_OpenURL(std::string{url}.c_str()) != 0)
        log(std::string{"A link was not opened: "} + SDL_GetError());
}

}  // namespace omb
