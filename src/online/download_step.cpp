/*
 * Works through a list of downloads with one loader at a time. Creation starts the first entry;
 * each step waits for the loader's `finished`, destroys it and starts the next, until the index
 * reaches the end of `type_list`.
 */
#include "online/download_step.h"

#include "core/screen.h"

namespace omb {
namespace {

constexpr Vec2 loaderPosition{50, 50};
constexpr Color pictureBar = rgb(0, 0, 255);
constexpr Color textBar = rgb(255, 160, 64);

template <class Loader>
void startLoader(Game& game, con_netDataGet& con, Color bar) {
    auto& loader = UTIL_instanceCreateGui<Loader>(game, loaderPosition);
    // `at` throws when one of these lists is shorter than `type_list`, whose size alone marks the
    // end.
    loader.fileList_file = con.fileListFiles_list.at(con.entry);
    loader.sourceUrl = con.sourceUrl_list.at(con.entry);
    loader.destinyFolder = con.destinyFolder_list.at(con.entry);
    loader.bar_color_front = bar;
    loader.errorCountMax = game.globals.netDataGet_tries;
    con.loader = loader;
}

void startEntry(Game& game, con_netDataGet& con) {
    if (con.entry == con.type_list.size()) {
        game.goTo(rm_interstitial);
    } else if (con.type_list[con.entry] == "img") {
        startLoader<uti_imgFileLoader>(game, con, pictureBar);
    } else {
        startLoader<uti_textFileLoader>(game, con, textBar);
    }
}

void CON_netDataGet_CREATE(Game& game, con_netDataGet& con) {
    SCREEN_setup(game);
    startEntry(game, con);
}

void CON_netDataGet_STEP(Game& game, con_netDataGet& con) {
    // A loader that gives up never finishes, so the room then stays on this entry.
    if (!con.loader->finished) return;
    game.world.destroy(con.loader);
    ++con.entry;
    startEntry(game, con);
}

}  // namespace

const ObjectType con_netDataGet::type = defineType<con_netDataGet>("con_netDataGet");

void con_netDataGet::create(Game& game) {
    CON_netDataGet_CREATE(game, *this);
}

void con_netDataGet::step(Game& game) {
    CON_netDataGet_STEP(game, *this);
}

}  // namespace omb
