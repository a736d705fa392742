/*
 * Runs the login for Facebook boxes that sit on other screens. An alarm polls the login, and the
 * first settled answer raises the widget's end flag and, on success, calls `onLoggedIn`. The step
 * ends the wait when the tries run out and looks up the text for `state`, which `drawBox` then
 * draws. The share widget fills in its post from the globals and opens the feed dialog once logged
 * in.
 */
#include "online/facebook_widget.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "online/facebook.h"
#include "ui/widget.h"

namespace omb {
namespace {

constexpr int pollDelay = seconds(1);
constexpr int widgetLoginType = 0;

}  // namespace

void FacebookWidget::onCreate(Game& game) {
    // `AskedForLogin` is the Facebook screen's too, and a widget takes it as that screen left it.
    FACEBOOK_ini(game);
    label_font = game.globals.font_fontDefault;
    setAlarm(pollAlarm, pollDelay);
}

void FacebookWidget::onAlarm(Game& game, int /*alarm*/) {
    // The step can end the wait while an alarm is still set; that last alarm must not start
    // another login.
    if (endFlag()) return;

    const FacebookLogin login =
        pollFacebookLogin(game, [&] { game.platform.facebook.login(permissions, widgetLoginType); });
    if (login == FacebookLogin::pending) {
        ++tryCounter;
        setAlarm(pollAlarm, pollDelay);
        return;
    }
    // Raised for a refusal as well, so that the step can no longer turn the result into a
    // time-out.
    endFlag() = true;
    permissions.clear();
    if (login == FacebookLogin::authorised) {
        game.globals.Auth = true;
        state = "succeed";
        onLoggedIn(game);
    }
}

void FacebookWidget::onStep(Game& /*game*/) {
    // With three tries, a login that stays pending fails after about three seconds.
    if (!endFlag() && tryCounter == tryTimeout) {
        timoutMessage = true;
        endFlag() = true;
        state = "fail";
    }
    // `at` throws for a state without a text, so a new state needs its entry in `stateTexts`.
    label_text = stateTexts.at(state);
}

void FacebookWidget::describe(Description& description) const {
    description.add("state", state);
    description.add("text", label_text);
}

Facebook::Parameters FacebookWidget::feedPost() const {
    return {{"picture", fb_imageUrl},
            {"link", fb_link},
            {"name", fb_linkText},
            {"caption", fb_caption},
            {"description", fb_description}};
}

void FacebookWidget::drawBox(Canvas& canvas, Vec2 corner) const {
    if (useBackground) {
        const Vec2 stretch{back_w / spr_auxCol_white.width, back_h / spr_auxCol_white.height};
        canvas.sprite(&spr_auxCol_white, 0, corner,
                      {.scale = stretch, .color = back_color, .alpha = back_opacity});
    }
    // The text is anchored to the middle of the box: at the default 100 by 25 that is 50 right and
    // 12.5 down from the corner, plus the label offsets.
    drawShadowed(
        canvas, label_text, corner + Vec2{back_w, back_h} / 2 + Vec2{label_offsetX, label_offsetY},
        {.font = label_font, .color = label_color, .hAlign = label_halign, .vAlign = label_valign},
        {label_shadow, label_shadowColor, label_shadowAlpha, label_shadowOffsetX, label_shadowOffsetY});
}

const ObjectType uti_facebook_share::type = defineType<uti_facebook_share>("uti_facebook_share");

void uti_facebook_share::onCreate(Game& game) {
    FacebookWidget::onCreate(game);
    const Globals& g = game.globals;
    // Set in time for the first poll, a second later, which passes them to the login.
    permissions = {"publish_stream"};
    fb_imageUrl = g.fb_share_imageUrl;
    fb_link = g.fb_share_link;
    fb_linkText = g.fb_share_linkText;
    fb_caption = g.fb_share_caption;
    fb_description = g.fb_share_description;
}

void uti_facebook_share::onLoggedIn(Game& game) {
    game.platform.facebook.openFeedDialog(feedPost());
}

void uti_facebook_share::onDrawGui(Game& game) {
    drawBox(game.canvas, position());
}

}  // namespace omb
