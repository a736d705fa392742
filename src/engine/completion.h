#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>

#include "engine/sprite.h"

namespace omb {

/// Ties an answer to the request that caused it. Never 0.
using RequestId = int;

struct WebEvent {
    static constexpr int failure = -1;
    static constexpr int complete = 0;
    static constexpr int receiving = 1;

    RequestId id = 0;
    int status = complete;
    std::string body;
    /// The answer went on past the bound of a `Web::getBeginning`, and `body` is its beginning.
    bool cut = false;

    bool failed() const { return status < 0; }
    bool stillReceiving() const { return status == receiving; }
};

struct PictureEvent {
    RequestId id = 0;
    /// Below 0 for a failure, and the image is then null.
    int status = 0;
    std::shared_ptr<const Image> image;
};

struct DialogEvent {
    RequestId id = 0;
    bool confirmed = false;
    std::string text;
};

/// Facebook's answer: "granted", "denied" or "error" to a permission request; JSON to the other requests.
struct SocialEvent {
    RequestId requestId = 0;
    std::string result;
};

/// Who the local player is. The id is "-1" when the login failed.
struct IdentityEvent {
    std::string name;
    std::string playerId;
};

using Completion = std::variant<WebEvent, PictureEvent, DialogEvent, SocialEvent, IdentityEvent>;

/// Where the platform leaves answers for the engine, which hands them out at the start of the next frame.
class Completions {
public:
    RequestId newId() { return ++lastId_; }
    void post(Completion completion) { waiting_.push_back(std::move(completion)); }

    std::size_t count() const { return waiting_.size(); }
    Completion take() {
        Completion first = std::move(waiting_.front());
        waiting_.pop_front();
        return first;
    }

private:
    std::deque<Completion> waiting_;
    RequestId lastId_ = 0;
};

}  // namespace omb
