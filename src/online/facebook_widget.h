// Facebook in a box that any screen can hold: what the two widgets share, and the simpler of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/services.h"

namespace omb {

/// A text on a plain box.
struct FacebookBox {
    bool useBackground = true;
    double back_w = 100;
    double back_h = 25;
    Color back_color = colors::black;
    double back_opacity = 0.75;

    /// By `state`.
    std::map<std::string, std::string> stateTexts{
        {"waiting", "Connecting...#Please wait"},
        {"succeed", "Thanks for sharing!"},
        {"fail", "Facebook connection#not available...#Try again later."},
    };
    const Font* label_font = nullptr;
    Color label_color = colors::white;
    HAlign label_halign = HAlign::centre;
    VAlign label_valign = VAlign::middle;
    double label_offsetX = 0;
    double label_offsetY = 0;
    bool label_shadow = true;
    Color label_shadowColor = colors::black;
    double label_shadowAlpha = 1;
    double label_shadowOffsetX = 1;
    double label_shadowOffsetY = 1;
};

/// Looks at the login once a second until it holds, is refused or has taken too many tries.
struct FacebookWidget : Instance, FacebookBox {
    /// What the login asks for.
    std::vector<std::string> permissions;
    int tryCounter = 0;
    int tryTimeout = 3;
    bool timoutMessage = false;
    std::string state = "waiting";
    std::string label_text;

    std::string fb_imageUrl;
    std::string fb_link;
    std::string fb_linkText;
    std::string fb_caption;
    std::string fb_description;

    void onCreate(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onStep(Game& game) override;
    void describe(Description& description) const override;

protected:
    static constexpr int pollAlarm = 0;

    /// Each widget names its own flag for the end of the wait for the login, one way or another.
    virtual bool& endFlag() = 0;
    virtual void onLoggedIn(Game& game) = 0;
    /// The post, as the feed dialog takes it.
    Facebook::Parameters feedPost() const;
    void drawBox(Canvas& canvas, Vec2 corner) const;
};

/// Opens the feed dialog with the post in the `fb_share_` globals, which its creator sets beforehand.
struct uti_facebook_share : FacebookWidget {
    static const ObjectType type;

    bool finishedSharing = false;

    void onCreate(Game& game) override;
    void onDrawGui(Game& game) override;

private:
    bool& endFlag() override { return finishedSharing; }
    void onLoggedIn(Game& game) override;
};

}  // namespace omb
