// The game's side of the platform's Facebook support.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/completion.h"

namespace omb {

struct Game;

void FACEBOOK_ini(Game& game);

/// What `fb_permissions` starts from.
std::vector<std::string> FACEBOOK_preparePermissions();
void FACEBOOK_destroyPermissions(Game& game);

/// Both ask for what `fb_permissions` holds.
void FACEBOOK_login(Game& game);
RequestId FACEBOOK_requestPermissions(Game& game);

/// Posts that the current level was finished, while `Auth` is set.
void FACEBOOK_share(Game& game);

enum class FacebookLogin { authorised, pending, refused };

/// One look at the login, which calls `logIn` when none is under way. A denial is final once `AskedForLogin`
/// says that the player has been asked.
FacebookLogin pollFacebookLogin(Game& game, const std::function<void()>& logIn);

}  // namespace omb
