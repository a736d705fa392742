// The vendors' services, as a port to a phone would fill them in.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/completion.h"
#include "engine/geometry.h"
#include "engine/interface.h"

namespace omb {

class VideoAdverts : public Interface {
public:
    virtual void initialize(std::string_view appId, std::string_view zoneId,
                            std::string_view rewardZoneId) = 0;
    virtual bool isReady() = 0;
    /// Starts a video over the game. Its end is not reported.
    virtual void show(std::string_view zoneId) = 0;
};

/// An advert strip that the system lays over the game. Positions are in GUI units.
class SystemBanner : public Interface {
public:
    virtual void enable(Vec2 position) = 0;
    virtual void disable() = 0;
    virtual void move(Vec2 position) = 0;
    /// In pixels of the display.
    virtual Size displayedSize() = 0;
};

class Identity : public Interface {
public:
    virtual bool isLoggedIn() = 0;
    /// Ends in an IdentityEvent.
    virtual void login() = 0;
};

struct FacebookPost {
    std::string title;
    std::string caption;
    std::string text;
    std::string pictureUrl;
    std::string linkUrl;
    std::string actionTitle;
    std::string actionLink;
};

class Facebook : public Interface {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual void initialize() = 0;
    /// "AUTHORISED", "IDLE", "FAILED", "DENIED", or another text while a login is under way.
    virtual std::string status() = 0;
    virtual void login(std::span<const std::string> permissions, int loginType) = 0;
    virtual bool hasPermission(std::string_view permission) = 0;
    virtual std::string accessToken() = 0;
    virtual void post(const FacebookPost& post) = 0;

    /// Each of these ends in a SocialEvent.
    virtual RequestId requestPublishPermissions(std::span<const std::string> permissions) = 0;
    virtual RequestId graphGet(std::string_view path, const Parameters& parameters) = 0;
    virtual RequestId openFeedDialog(const Parameters& parameters) = 0;
};

class Analytics : public Interface {
public:
    virtual void initialize(std::string_view key) = 0;
    virtual void send(std::string_view event) = 0;
};

}  // namespace omb
