/*
 * Fills the game's list of object types from two sources: a fixed table of types, and the pieces,
 * which bring their own types along. The room controllers join the same list later, when the rooms
 * are added.
 */
#include "app/object_types.h"

#include "core/game.h"
#include "core/shader_passes.h"
#include "editor/pad_control.h"
#include "gameplay/debris.h"
#include "gameplay/halos.h"
#include "gameplay/knight.h"
#include "gameplay/pieces.h"
#include "gameplay/save_mode.h"
#include "gameplay/scene.h"
#include "online/account_link.h"
#include "online/file_loaders.h"
#include "online/friend_message.h"
#include "online/house_adverts.h"
#include "online/remote_parameters.h"
#include "shop/panels.h"
#include "ui/drag_list.h"
#include "ui/effects.h"
#include "ui/indicators.h"
#include "ui/pad_focus.h"
#include "ui/paged_list.h"
#include "ui/popup.h"
#include "ui/rich_label.h"

namespace omb {
namespace {

// The table holds only addresses, which are constants however the types themselves are
// initialised. Some types are static members of a struct, others, such as empty and
// par_jumper_down, are objects of their own. A new type that is neither a piece nor a room's
// controller needs a row here, or it will be missing from the list that names are looked up in.
constexpr const ObjectType* types[] = {
    // core
    &empty,
    &uti_shaderController::type,

    // ui
    &par_gui::type,
    &gui_label::type,
    &gui_gfx::type,
    &gui_gfxTimed::type,
    &gui_gfxBackground::type,
    &gui_color::type,
    &gui_button::type,
    &gui_buttonHoldable::type,
    &gui_buttonDrag_DEPRECATED::type,
    &gui_progressBar::type,
    &gui_tokenCounter::type,
    &gui_tabsAdv::type,
    &gui_fxHaloPulse::type,
    &gui_particlesFx::type,
    &gui_popup::type,
    &gui_popupYesNo::type,
    &GUI_selector::type,
    &gui_labelSpecial::type,
    &gui_dragMenu::type,
    &gui_pageMenu::type,

    // gameplay, besides the pieces
    &par_start::type,
    &par_block::type,
    &par_collectable::type,
    &par_key::type,
    &par_door::type,
    &par_chest::type,
    &par_jumper::type,
    &par_jumper_down,
    &par_jumper_right,
    &par_jumper_left,
    &par_bridge::type,
    &par_crate::type,
    &par_weight::type,
    &par_gravPiece::type,
    &par_torchPlace::type,
    &par_trap::type,
    &par_trapVertical::type,
    &par_trapHorizontal::type,
    &par_trapFire::type,
    &par_trapFire_left,
    &par_trapFire_right,
    &par_trapFireShot::type,
    &par_trapJar_poison::type,
    &par_trapJar_explosive::type,
    &par_enemy::type,
    &par_enemyWalking,
    &par_enemyFlying,
    &par_enemyFlyingFast::type,
    &par_enemyHeavy,
    &par_enemyBlackKnight,
    &par_halo::type,
    &par_haloLava::type,
    &haloTorch,
    &haloLava,
    &haloLavaRight,
    &haloLavaLeft,
    &MC::type,
    &MC_collider::type,
    &MC_spinner::type,
    &par_oneShotAnim::type,
    &MC_sweat,
    &par_particle::type,
    &uti_backgroundController::type,
    &uti_levelController::type,

    // online
    &uti_gameCenterController::type,
    &uti_remoteGameParameters::type,
    &uti_bannerInterstitial::type,
    &uti_bannerCorner::type,
    &uti_facebook_share::type,
    &uti_facebook_friendMessage::type,
    &uti_imgFileLoader::type,
    &uti_textFileLoader::type,

    // editor
    &editorEraser,
    &editorPointer::type,

    // shop
    &gui_shopPannel::type,
    &gui_shopPannelSpecialVideoAd::type,
};

}  // namespace

void addObjectTypes(Game& game) {
    // This replaces whatever the list held, so it has to run before addRooms: in the other order
    // the controllers would be dropped.
    game.objectTypes.assign(std::begin(types), std::end(types));
    // Pieces are appended here and need no row in the table. The list keeps the address of each
    // type, so the types must live as long as the game does.
    for (const Piece& piece : allPieces()) game.objectTypes.push_back(&piece.type);
}

}  // namespace omb
