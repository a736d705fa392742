/*
 * Draws additive light whose size swings with the phase `t`: the torch's halo scales both ways,
 * the lava's only in height.
 */
#include "gameplay/halos.h"

#include "assets/pictures.h"
#include "core/game.h"
#include "gameplay/piece_parents.h"

namespace omb {

const ObjectType par_halo::type = defineType<par_halo>("par_halo");
const ObjectType par_haloLava::type = defineType<par_haloLava>("par_haloLava");
const ObjectType haloTorch{"haloTorch", &par_halo::type, &spr_haloTorch};
const ObjectType haloLava{"haloLava", &par_haloLava::type, &spr_haloLava};
const ObjectType haloLavaRight{"haloLavaRight", &par_haloLava::type, &spr_haloLavaRight};
const ObjectType haloLavaLeft{"haloLavaLeft", &par_haloLava::type, &spr_haloLavaLeft};

void par_halo::onDraw(Game& game) {
    drawSprite(game.canvas, Blend::additive);
    const double breath = 1 + amp * std::sin(t);
    setScale({breath, breath});
}

void par_haloLava::onCreate(Game& /*game*/) {
    // Drawing moves `y`, so the row is kept apart; working from the moved `y` would make the halo
    // drift.
    yy = y();
    alpha = 0.5;
}

void par_haloLava::onDraw(Game& game) {
    const double height = 1 - amp * std::cos(t);
    setScale({1, height});
    // With `amp` 0.5 the height runs from 0.5 to 1.5, and `y` from half a cell to one and a half
    // cells above `yy`.
    setY(yy - cellSize * height);
    drawSprite(game.canvas, Blend::additive);
}

void par_haloLava::describe(Description& description) const {
    description.add("yy", yy);
}

}  // namespace omb
