#include "app/object_types.h"

#include "core/game.h"
#include "core/shader_passes.h"
#include "shop/panels.h"
#include "ui/effects.h"
#include "ui/indicators.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"
#include "ui/rich_label.h"

namespace omb {
namespace {

constexpr const ObjectType* types[] = {
    // core
    &empty, &uti_shaderController::type,

    // ui
    &par_gui::type, &gui_label::type, &gui_gfx::type, &gui_gfxTimed::type, &gui_gfxBackground::type,
    &gui_color::type, &gui_button::type, &gui_buttonHoldable::type, &gui_buttonDrag_DEPRECATED::type,
    &gui_progressBar::type, &gui_tokenCounter::type, &gui_tabsAdv::type, &gui_fxHaloPulse::type,
    &gui_particlesFx::type, &gui_popup::type, &gui_popupYesNo::type, &GUI_selector::type,
    &gui_labelSpecial::type,

    // gameplay

    // online

    // editor

    // shop
    &gui_shopPannel::type, &gui_shopPannelSpecialVideoAd::type,
};

}  // namespace

void addObjectTypes(Game& game) {
    game.objectTypes.assign(std::begin(types), std::end(types));
}

}  // namespace omb
