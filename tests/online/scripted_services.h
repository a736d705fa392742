// Services that do only what a test tells them to.
#pragma once

#include <algorithm>

#include "support/player.h"

namespace omb {

/// Keeps every request open until the test answers it.
struct ScriptedWeb : Web {
    // Serves for texts and pictures alike. An entry stays in the list after its answer, so
    // counting entries counts all that was ever asked.
    struct Request {
        RequestId id;
        std::string url;
        std::string body;
        // Set by loadPicture(), which leaves mostBytes at 0 and fills in largest instead.
        bool picture = false;
        /// What the answer may hold: bytes, or for a picture its largest size.
        std::size_t mostBytes = 0;
        Size largest;
    };

    // Just what isConnected() reports. A request made while this is false is still noted.
    bool connected = true;
    std::vector<Request> requests;
    // Belongs to the machine and is set while that is prepared, so a test can answer only once its
    // Player has been built.
    Completions* completions = nullptr;

    /// A game whose servers are all behind this web.
    Launch launch(std::optional<Save> save = Save{}, std::string system = "steam") {
        return {.save = std::move(save),
                .system = std::move(system),
                .settings = {{"makerServer", "http://maker/"},
                             {"json_server", "https://service/"},
                             {"json_secureWord", "abcd1234"}},
                .prepare = [this](Machine& machine) {
                    // The launch keeps a pointer to this web, so the web has to outlive the
                    // player. The tests declare it first for that reason.
                    completions = &machine.completions;
                    machine.web = this;
                }};
    }

    /// Those whose address contains `part`.
    std::vector<Request> sent(std::string_view part) const {
        // A copy in the order of sending, so it stays as it is when further requests come in.
        std::vector<Request> found = requests;
        std::erase_if(found, [&](const Request& each) { return each.url.find(part) == std::string::npos; });
        return found;
    }
    /// Answers the latest of them.
    void answer(std::string_view part, std::string body, int status = WebEvent::complete) const {
        // The event is only queued here; the game acts on it when the test steps on.
        completions->post(WebEvent{latest(part), status, std::move(body)});
    }
    void fail(std::string_view part) const { answer(part, "", WebEvent::failure); }
    void sendPicture(std::string_view part, Size size) const {
        const auto image = std::make_shared<Image>();
        image->size = size;
        // Four bytes a pixel, all 255, so opaque white. Starting from a size_t keeps the product
        // from overflowing an int. The size is not held against the request's largest.
        image->pixels.assign(std::size_t{4} * size.width * size.height, 255);
        completions->post(PictureEvent{latest(part), 0, image});
    }
    // If nothing matches, the size of 0 less 1 wraps to the largest number and at() throws, so a
    // test cannot answer a request that was never made.
    RequestId latest(std::string_view part) const { return sent(part).at(sent(part).size() - 1).id; }

    RequestId post(std::string_view url, std::string_view body, std::size_t mostBytes) override {
        requests.push_back({completions->newId(), std::string{url}, std::string{body}, false, mostBytes});
        return requests.back().id;
    }
    // Noted like a post with an empty body; sent() does not tell the two apart.
    RequestId get(std::string_view url, std::size_t mostBytes) override { return post(url, "", mostBytes); }
    RequestId loadPicture(std::string_view url, Size largest) override {
        // post() appends the entry, and the lines after it complete that same entry.
        const RequestId id = post(url, "", 0);
        requests.back().picture = true;
        requests.back().largest = largest;
        return id;
    }
    bool isConnected() override { return connected; }
    // Nothing to do, as answers come from the test and go straight to the completions.
    void poll() override {}
};

/// Notes what it is asked.
struct ScriptedFacebook : Facebook {
    using Permissions = std::vector<std::string>;

    // login() does not change this; a test that wants another status sets it.
    std::string loginStatus = "AUTHORISED";
    bool mayPublish = true;
    std::vector<Permissions> logins;
    std::vector<Permissions> permissionRequests;
    std::vector<FacebookPost> posts;
    std::vector<Parameters> dialogs;
    // The request that answer() replies to. The permission request, graphGet() and the feed dialog
    // set it, while login() and post() are merely noted.
    RequestId latest = 0;
    Completions* completions = nullptr;

    Launch behind(Launch launch = {}) {
        // The former prepare is copied into the lambda before it is replaced, and it runs first. A
        // launch made by ScriptedWeb therefore keeps its web.
        launch.prepare = [this, before = launch.prepare](Machine& machine) {
            // A default Launch may have no prepare, and calling an empty function would throw.
            if (before) before(machine);
            completions = &machine.completions;
            machine.facebook = this;
        };
        return launch;
    }
    /// Answers the latest request.
    void answer(std::string result) const { completions->post(SocialEvent{latest, std::move(result)}); }

    void initialize() override {}
    std::string status() override { return loginStatus; }
    void login(std::span<const std::string> permissions, int /*loginType*/) override {
        // Copied, because a span merely views the caller's strings.
        logins.emplace_back(permissions.begin(), permissions.end());
    }
    bool hasPermission(std::string_view /*permission*/) override { return mayPublish; }
    std::string accessToken() override { return "token"; }
    void post(const FacebookPost& post) override { posts.push_back(post); }
    RequestId requestPublishPermissions(std::span<const std::string> permissions) override {
        permissionRequests.emplace_back(permissions.begin(), permissions.end());
        return latest = completions->newId();
    }
    RequestId graphGet(std::string_view /*path*/, const Parameters& /*parameters*/) override {
        return latest = completions->newId();
    }
    RequestId openFeedDialog(const Parameters& parameters) override {
        dialogs.push_back(parameters);
        return latest = completions->newId();
    }
};

}  // namespace omb
