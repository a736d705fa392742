/*
 * Shows two adverts, one large and one in the corner, that a server switches on or off with a
 * short text. Each asks for that text when it is created and hands the answer to takeSwitch, which
 * sets the advert's flag in the globals and, if it is on, starts loading the picture. The picture
 * comes later through onPicture, so drawing and clicking depend on both the flag and what has
 * arrived. The large advert checks the flag at every step to decide whether to leave, while the
 * corner one stays undrawn until an event of its query has come.
 */
#include "online/house_adverts.h"

#include "core/util.h"

namespace omb {
namespace {

constexpr int skipButtonAlarm = 0;
constexpr int skipButtonDelay = seconds(1.5);
constexpr Vec2 outOfSight{-5000, -5000};
constexpr double backdropOpacity = 0.75;
constexpr int loadingLineHeight = 13;

/// The switch answers "true", "0" or a word of some other kind.
constexpr std::size_t mostSwitchBytes = 1 << 10;

constexpr int cornerDepth = -10000;
/// The screens for which the corner banner's size is given.
constexpr Vec2 landscapeScreen{960, 640};
constexpr Vec2 portraitScreen{640, 960};

// The factor that stretches `base` to `size`, separately for each axis, so proportions may change:
// 1920 by 960 over 960 by 640 gives 2 and 1.5.
Vec2 ratio(Vec2 size, Vec2 base) {
    return {size.x / base.x, size.y / base.y};
}

// The size scales with the display against the emulated resolution: a width of 320 on a display of
// 960, emulated as 640, becomes 480. The leading 1.0 makes the arithmetic floating, so that the
// division keeps its fraction.
Vec2 interstitialSize(const Globals& g) {
    return {1.0 * g.bannerInterstitial_w * g.screen_displayWidth / g.screen_emulatedResolution_w,
            1.0 * g.bannerInterstitial_h * g.screen_displayHeight / g.screen_emulatedResolution_h};
}

// A square display counts as portrait, since only a width greater than the height is landscape.
Vec2 cornerScale(const Game& game) {
    const bool isLandscape = game.globals.screen_displayWidth > game.globals.screen_displayHeight;
    return ratio(game.screen.guiSize, isLandscape ? landscapeScreen : portraitScreen);
}

/// Counts this frame of the wait.
bool isWaitOver(const Globals& g, uti_bannerInterstitial& advert) {
    // The counter runs only while no event is pending. With `timeoutMax` at 2 the first two calls
    // return false and the third returns true.
    if (!advert.banner_inter_resp) return advert.timeoutCounter++ >= advert.timeoutMax;
    // `banner_inter_resp` stays set here, which stops the timeout for good: an advert that is on
    // is never left by waiting.
    if (g.bannerInterstitial_enabled) return false;
    if (advert.maxTriesCount >= advert.maxTries) return true;
    // Clearing the mark lets the timeout count on until the next event, so an advert that is off
    // ends at whichever comes first, the last try or the timeout.
    advert.banner_inter_resp = false;
    return false;
}

}  // namespace

RequestId HouseAdvert::askSwitch(Game& game, const std::string& url) {
    return game.platform.web.get(url, mostSwitchBytes);
}

void HouseAdvert::takeSwitch(Game& game, const WebEvent& answer, bool& enabled, const std::string& pictureUrl,
                             Size place, const std::string& link) {
    // These answers leave `enabled` as it was, so a flag that was already on stays on, but no
    // picture is requested for it.
    if (answer.failed() || answer.stillReceiving() || answer.body == "0") return;
    enabled = UTIL_stringToBoolean(answer.body);
    if (!enabled) return;
    pictureRequest_ = game.platform.web.loadPicture(pictureUrl, place);
    url = link;
}

void HouseAdvert::onPicture(Game& game, const PictureEvent& event) {
    // A picture that fails to load leaves `banner_spr` null, and the large advert goes on showing
    // its loading text.
    if (event.id == pictureRequest_ && event.image) banner_spr = game.addPicture(event.image);
}

void HouseAdvert::setClickArea(Vec2 size) {
    setMask(&spr_auxCol_black);
    setScale(ratio(size, spr_auxCol_black.size()));
}

void HouseAdvert::click(Game& game, Vec2 point) const {
    if (!url.empty() && !game.globals.game_popupOn && covers(point)) game.platform.host.openUrl(url);
}

void HouseAdvert::describe(Description& description) const {
    description.picture = banner_spr;
}

const ObjectType uti_bannerInterstitial::type = defineType<uti_bannerInterstitial>("uti_bannerInterstitial");

void uti_bannerInterstitial::onCreate(Game& game) {
    timeoutMax = seconds(game.globals.bannerInterstitial_timeoutSecs);
    banner_inter = askSwitch(game, game.globals.bannerInterstitial_enabledUrl);
}

void uti_bannerInterstitial::onWeb(Game& game, const WebEvent& event) {
    if (event.id != banner_inter) return;
    Globals& g = game.globals;
    takeSwitch(game, event, g.bannerInterstitial_enabled, g.bannerInterstitial_img,
               {g.bannerInterstitial_w, g.bannerInterstitial_h}, g.bannerInterstitial_link);
    // Every event of the query counts as a try, including failures and partial answers, which
    // takeSwitch passes over.
    ++maxTriesCount;
    banner_inter_resp = true;
}

void uti_bannerInterstitial::onAlarm(Game& /*game*/, int /*alarm*/) {
    skipButton->moveTo({skipButton_x, skipButton_y});
    skipButton->visible = true;
}

void uti_bannerInterstitial::onPointerReleased(Game& game) {
    if (game.globals.bannerInterstitial_enabled) click(game, game.pointerInRoom());
}

void uti_bannerInterstitial::onStep(Game& game) {
    const Globals& g = game.globals;
    if (g.game_veryFirstRun || isWaitOver(g, *this)) game.goTo(room_destiny);
    // Set anew at each step, because the size follows the display globals, which may change while
    // the advert is up.
    setClickArea(interstitialSize(g));

    if (!g.bannerInterstitial_enabled) {
        // Repeated at each step while the advert is off. The creator must have set the handle
        // before this runs.
        skipButton->moveTo(outOfSight);
    } else if (!std::exchange(isSkipButtonVisible, true)) {
        // The exchange lets the alarm start only once, at the first step that finds the advert on;
        // onAlarm then puts the button in its place.
        setAlarm(skipButtonAlarm, skipButtonDelay);
    }
}

void uti_bannerInterstitial::onDraw(Game& game) {
    const Globals& g = game.globals;
    const Vec2 room{1.0 * game.room().size.width, 1.0 * game.room().size.height};
    game.canvas.sprite(&spr_advertBackdrop, 0, {},
                       {.scale = ratio(room, spr_advertBackdrop.size()), .alpha = backdropOpacity});

    if (g.bannerInterstitial_enabled && banner_spr) {
        const Vec2 size = interstitialSize(g);
        // The instance itself moves to where the picture is drawn, centred: a picture 480 wide in
        // a room 960 wide starts at x 240.
        moveTo((room - size) / 2);
        game.canvas.sprite(banner_spr, 0, position(), {.scale = ratio(size, banner_spr->size())});
    } else {
        game.canvas.text("Loading", room / 2,
                         {.font = g.font_fontDefault,
                          .hAlign = HAlign::centre,
                          .vAlign = VAlign::middle,
                          .lineHeight = loadingLineHeight});
    }
}

const ObjectType uti_bannerCorner::type = defineType<uti_bannerCorner>("uti_bannerCorner");

void uti_bannerCorner::onCreate(Game& game) {
    const Globals& g = game.globals;
    depth = cornerDepth;
    banner_getHttp = askSwitch(game, g.bannerCorner_enabledUrl);
    const Vec2 factor = cornerScale(game);
    setClickArea({g.bannerCorner_w * factor.x, g.bannerCorner_h * factor.y});
}

void uti_bannerCorner::onWeb(Game& game, const WebEvent& event) {
    if (event.id != banner_getHttp) return;
    Globals& g = game.globals;
    takeSwitch(game, event, g.bannerCorner_enabled, g.bannerCorner_img, {g.bannerCorner_w, g.bannerCorner_h},
               g.bannerCorner_link);
    banner_resp = true;
}

void uti_bannerCorner::onPointerReleased(Game& game) {
    // The picture is drawn from the margins onwards, so they are taken off the pointer before it
    // is compared with the click area.
    if (banner_resp && game.globals.bannerCorner_enabled) click(game, game.pointerInGui() - guiMargins(game));
}

void uti_bannerCorner::onDrawGui(Game& game) {
    if (!banner_resp || !game.globals.bannerCorner_enabled) return;
    game.canvas.sprite(banner_spr, 0, guiMargins(game), {.scale = cornerScale(game)});
}

void ADS_cornerBanner_create(Game& game, double scale) {
    // An answer that switches the flag off also keeps later calls from creating a banner, and so
    // from asking the server again.
    if (game.globals.bannerCorner_enabled) game.world.create<uti_bannerCorner>().requestedScale = scale;
}

}  // namespace omb
