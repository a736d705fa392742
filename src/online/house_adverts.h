// The maker's own adverts: a picture and a link, which the maker's server switches on and off.
#pragma once

#include <string>

#include "core/rooms.h"
#include "ui/button.h"

namespace omb {

struct HouseAdvert : Instance {
    /// The page that a click opens.
    std::string url;
    /// Null until the picture has arrived.
    const Sprite* banner_spr = nullptr;

    void onPicture(Game& game, const PictureEvent& event) override;
    void describe(Description& description) const override;

protected:
    /// Asks the server whether the advert is on.
    static RequestId askSwitch(Game& game, const std::string& url);
    /// "true" switches the advert on and fetches its picture, which may be no larger than its place on the
    /// screen; "0" changes nothing, and any other complete answer switches it off.
    void takeSwitch(Game& game, const WebEvent& answer, bool& enabled, const std::string& pictureUrl,
                    Size place, const std::string& link);
    void setClickArea(Vec2 size);
    /// Opens the link, if the point lies in the click area and no popup is open.
    void click(Game& game, Vec2 point) const;

private:
    RequestId pictureRequest_ = 0;
};

/// The large advert at the start. It leaves for `room_destiny` by itself unless the server switches it on in
/// time; once on, it stays, and brings out the skip button that its creator has handed it.
struct uti_bannerInterstitial : HouseAdvert {
    static const ObjectType type;

    RoomId room_destiny = rm_mainMenu;
    Handle<gui_button> skipButton;
    double skipButton_x = 0;
    double skipButton_y = 0;
    /// Both orientations size the picture alike.
    bool isHorizontal = true;

    /// So many events of the query end the wait for an advert that is off.
    int maxTries = 3;
    int maxTriesCount = 0;
    RequestId banner_inter = 0;
    /// An event of the query has come and has not been dealt with.
    bool banner_inter_resp = false;
    int timeoutMax = 0;
    int timeoutCounter = 0;
    bool isSkipButtonVisible = false;

    void onCreate(Game& game) override;
    void onWeb(Game& game, const WebEvent& event) override;
    void onAlarm(Game& game, int alarm) override;
    void onPointerReleased(Game& game) override;
    void onStep(Game& game) override;
    void onDraw(Game& game) override;
};

/// The small advert in the top left corner, in front of everything.
struct uti_bannerCorner : HouseAdvert {
    static const ObjectType type;

    RequestId banner_getHttp = 0;
    bool banner_resp = false;
    /// What its creator asked for. The banner takes its size from the screen instead.
    double requestedScale = 1;

    void onCreate(Game& game) override;
    void onWeb(Game& game, const WebEvent& event) override;
    void onPointerReleased(Game& game) override;
    void onDrawGui(Game& game) override;
};

/// Creates the corner banner while `bannerCorner_enabled` is on.
void ADS_cornerBanner_create(Game& game, double scale);

}  // namespace omb
