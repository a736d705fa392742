/*
 * Fits the design area to a display by setting the views and the size of the GUI layer. The entry
 * point clears the margins, then stretches the picture over an emulated resolution or lets the
 * width and height locks choose between cropping, bands and stretching. View 0 carries the
 * picture, views 1 and 2 the bands. Margins are derived from view 0, so that view has to be set
 * first.
 */
#include "core/screen.h"

#include "assets/pictures.h"
#include "core/game.h"

namespace omb {
namespace {

void show(View& view, Rect area, Rect port) {
    view.visible = true;
    view.area = area;
    view.port = port;
}

void resizeMainView(Game& game, Vec2 size, Size port) {
    View& view = game.screen.views[0];
    show(view, {view.area.x, view.area.y, size.x, size.y}, areaOf(port));
}

Size designSize(const Globals& g) {
    return {g.screen_displayWidth, g.screen_displayHeight};
}

/// The room's bottom-right corner, which the bands show enlarged.
Rect bandPatch(Game& game) {
    const double width = game.globals.screen_frameThickness_w;
    const double height = game.globals.screen_frameThickness_h;
    return {game.room().size.width - width, game.room().size.height - height, width, height};
}

void showBetweenBands(Game& game, Rect firstBand, Rect port, Rect secondBand) {
    show(game.screen.views[0], areaOf(designSize(game.globals)), port);
    show(game.screen.views[1], bandPatch(game), firstBand);
    show(game.screen.views[2], bandPatch(game), secondBand);
}

void SCREEN_createFramesTopBottom(Game& game, Size display) {
    const Rect port = fitInside(designSize(game.globals), display);
    // Both bands take the port's offset as their height, which fills the display when the port is
    // centred.
    showBetweenBands(game, {0, 0, port.width, port.y}, port, {0, port.bottom(), port.width, port.y});
}

void SCREEN_createFramesRightLeft(Game& game, Size display) {
    const Rect port = fitInside(designSize(game.globals), display);
    showBetweenBands(game, {0, 0, port.x, port.height}, port, {port.right(), 0, port.x, port.height});
}

void SCREEN_setupGUI(Game& game) {
    Globals& g = game.globals;
    const View& main = game.screen.views[0];
    // Turns port pixels into design units. With a design of 960 by 640 between bands on a display
    // of 2400 by 1280, the port starts at 240 and is 1920 wide: the margin is 240 * 960 / 1920 =
    // 120, and the GUI layer 1200 wide.
    g.screen_guiMargin_w = main.port.x * main.area.width / main.port.width;
    g.screen_guiMargin_h = main.port.y * main.area.height / main.port.height;
    game.screen.guiSize = {main.area.width + 2 * g.screen_guiMargin_w,
                           main.area.height + 2 * g.screen_guiMargin_h};
}

void SCREEN_frameColorizer_create(Game& game) {
    const Rect patch = bandPatch(game);
    for (int band = 0; band < 2; ++band) {
        Instance& colorizer = game.world.create(empty, patch.corner());
        colorizer.setSprite(&spr_auxCol_white);
        colorizer.setScale({patch.width / spr_auxCol_white.width, patch.height / spr_auxCol_white.height});
        colorizer.tint = game.globals.screen_frameColorizerColor;
        colorizer.depth = Depth::screenBands;
    }
}

void stretchOver(Game& game, Size port) {
    const Globals& g = game.globals;
    resizeMainView(game, {1.0 * g.screen_displayWidth, 1.0 * g.screen_displayHeight}, port);
    game.screen.guiSize = {1.0 * g.screen_displayGuiWidth, 1.0 * g.screen_displayGuiHeight};
}

void adaptTo(Game& game, Size display) {
    Globals& g = game.globals;
    const double w = g.screen_displayWidth;
    const double h = g.screen_displayHeight;
    // Cross-multiplying compares the two shapes without a division. When they are equal, both
    // flags are false.
    const bool displayIsWider = display.width * h > display.height * w;
    const bool displayIsTaller = display.height * w > display.width * h;

    if (!g.screen_lockWidth && !g.screen_lockHeight) g.screen_lockWidth = true;
    // The automatic lock sets the two flags to opposite values, so it never reaches the stretching
    // below.
    if (g.screen_lockAuto) {
        g.screen_lockWidth = !displayIsWider;
        g.screen_lockHeight = displayIsWider;
    }
    if (g.screen_lockWidth && g.screen_lockHeight) {
        // Skips SCREEN_setupGUI, so the margins keep the zero that SCREEN_setup gave them.
        stretchOver(game, display);
        return;
    }

    if (g.screen_lockWidth && displayIsWider) {
        // The locked width stays whole and the height is cut: a design of 960 by 640 on 1920 by
        // 1080 shows 960 * 1080 / 1920 = 540 units of height.
        resizeMainView(game, {w, w * display.height / display.width}, display);
    } else if (g.screen_lockWidth) {
        SCREEN_createFramesTopBottom(game, display);
    } else if (displayIsTaller) {
        resizeMainView(game, {h * display.width / display.height, h}, display);
    } else {
        SCREEN_createFramesRightLeft(game, display);
    }
    SCREEN_setupGUI(game);
}

}  // namespace

void SCREEN_setup(Game& game) {
    Globals& g = game.globals;
    g.screen_guiMargin_w = g.screen_guiMargin_h = 0;
    if (g.DEBUG_SCREEN) {
        stretchOver(game, {g.screen_emulatedResolution_w, g.screen_emulatedResolution_h});
        return;
    }
    adaptTo(game, game.platform.host.displaySize());
    if (g.screen_frameColorizer) SCREEN_frameColorizer_create(game);
}

}  // namespace omb
