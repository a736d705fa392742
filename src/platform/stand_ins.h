// What stands behind the vendors' services on a desktop. None of them claims what did not happen.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform.h"

namespace omb {

/// Always ready; a "video" is whatever `showCard` does.
class CardAdverts : public VideoAdverts {
public:
    explicit CardAdverts(std::function<void()> showCard) : showCard_(std::move(showCard)) {}

    void initialize(std::string_view, std::string_view, std::string_view) override {}
    bool isReady() override { return true; }
    void show(std::string_view) override { showCard_(); }

private:
    std::function<void()> showCard_;
};

/// Keeps the place of a plain strip, for whoever draws it.
class StripBanner : public SystemBanner {
public:
    explicit StripBanner(Host& host) : host_(host) {}

    void enable(Vec2 position) override { position_ = position; }
    void disable() override { position_.reset(); }
    void move(Vec2 position) override;
    /// The same share of the display at any size, so that a place worked out once stays right.
    Size displayedSize() override;

    /// In GUI units; nothing while the banner is disabled.
    std::optional<Rect> area() const;

private:
    Host& host_;
    std::optional<Vec2> position_;
};

/// A random id, kept in the working directory. It holds no login, so it reports none, and answers each login
/// on the next frame: with a failure, if the id could not be kept.
class LocalIdentity : public Identity {
public:
    LocalIdentity(Completions& completions, Files& files) : completions_(completions), files_(files) {}

    bool isLoggedIn() override { return false; }
    void login() override;

private:
    Completions& completions_;
    Files& files_;
};

/// Every login fails, and every request ends in an error.
class AbsentFacebook : public Facebook {
public:
    explicit AbsentFacebook(Completions& completions) : completions_(completions) {}

    void initialize() override {}
    std::string status() override { return tried_ ? "FAILED" : "IDLE"; }
    void login(std::span<const std::string>, int) override { tried_ = true; }
    bool hasPermission(std::string_view) override { return false; }
    std::string accessToken() override { return {}; }
    void post(const FacebookPost&) override {}
    RequestId requestPublishPermissions(std::span<const std::string> permissions) override;
    RequestId graphGet(std::string_view path, const Parameters& parameters) override;
    RequestId openFeedDialog(const Parameters& parameters) override;

private:
    RequestId answer(std::string result);

    Completions& completions_;
    bool tried_ = false;
};

/// Hands each event's text to `log`. Nothing leaves the machine, and the key goes nowhere.
class LoggedAnalytics : public Analytics {
public:
    explicit LoggedAnalytics(std::function<void(std::string_view)> log) : log_(std::move(log)) {}

    void initialize(std::string_view) override {}
    void send(std::string_view event) override { log_(event); }

private:
    std::function<void(std::string_view)> log_;
};

}  // namespace omb
