/*
 * Wraps the platform's Facebook service, with permissions and post texts taken from the globals. A
 * caller fills `fb_permissions`, polls the login until it is settled, and sets `Auth` before
 * sharing, since the share returns without it.
 */
#include "online/facebook.h"

#include "core/game.h"
#include "core/locale.h"

namespace omb {
namespace {

constexpr int screenLoginType = 1;

}  // namespace

void FACEBOOK_ini(Game& game) {
    game.platform.facebook.initialize();
}

std::vector<std::string> FACEBOOK_preparePermissions() {
    return {"public_profile"};
}

void FACEBOOK_destroyPermissions(Game& game) {
    game.globals.fb_permissions.clear();
}

void FACEBOOK_login(Game& game) {
    game.platform.facebook.login(game.globals.fb_permissions, screenLoginType);
}

RequestId FACEBOOK_requestPermissions(Game& game) {
    return game.platform.facebook.requestPublishPermissions(game.globals.fb_permissions);
}

void FACEBOOK_share(Game& game) {
    const Globals& g = game.globals;
    if (!g.Auth) return;
    game.platform.facebook.post(
        {.title = g.fb_nameText,
         .caption = LOCALE_getStringByCode(game, "Facebook5"),
         .text = LOCALE_getStringByCode(game, "Facebook4") + std::to_string(g.lvlSel_currentLvl),
         .pictureUrl = g.fb_imageUrl,
         .linkUrl = g.fb_link});
}

FacebookLogin pollFacebookLogin(Game& game, const std::function<void()>& logIn) {
    const std::string status = game.platform.facebook.status();
    if (status == "AUTHORISED") return FacebookLogin::authorised;
    // A denial left from an earlier login fails this test while nobody has been asked, and leads
    // to a new login below.
    if (status == "DENIED" && game.globals.AskedForLogin) return FacebookLogin::refused;

    if (status == "IDLE" || status == "FAILED" || status == "DENIED") {
        logIn();
        game.globals.AskedForLogin = true;
    }
    // Reached just after a login was started, and also for any other status, which starts none.
    return FacebookLogin::pending;
}

}  // namespace omb
