#include "support/player.h"

#include "core/save_keys.h"
#include "gameplay/level_names.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr double hour = 60 * 60;

void writeSaves(Files& files, const Save& save, DateTime now) {
    Globals g;
    g.game_MC_collectablesAll = save.coins;
    g.game_MC_gemsAll = save.gems;
    g.game_unlockedLevels = save.levels;
    g.game_MC_shield = save.shield;
    g.game_MC_amulet = save.amulet;
    g.game_MC_lifePointsMax = save.hearts;
    g.locale_language = save.language;
    g.game_currentDay = now.dayOfYear();
    g.game_daysInRow = 1;
    g.game_dayBonusClaim = true;
    g.game_MC_rewarded = now.plusMinutes(g.game_MC_rewardTimeSpan);
    g.lvlSel_statusStringList =
        std::string(save.levels - 1, '2') + '1' + std::string(g.game_levelsTotal - save.levels, '0');
    for (const SaveLayout* layout : {&mainSave, &advertSave}) {
        if (!files.write(g.*layout->fileName, encodeSaveMap(layout->store(g))))
            throw std::runtime_error("cannot save");
    }
}

Popup* newestPopup(Game& game) {
    Popup* newest = nullptr;
    for (par_gui& widget : game.world.each<par_gui>()) {
        if (auto* popup = dynamic_cast<Popup*>(&widget)) newest = popup;
    }
    return newest;
}

Popup& requirePopup(Game& game) {
    if (Popup* popup = newestPopup(game)) return *popup;
    throw std::runtime_error("no popup is open");
}

}  // namespace

Launch onGamepad(Save save) {
    return {.save = std::move(save), .system = "steam", .gamepad = true};
}

// The disk serves only for the installed files.
Player::Player(const Launch& launch)
    : Harness(Options{installedDirectory(), launch.system, launch.settings}) {
    const DateTime now = DateTime::fromCalendar(2026, 3, 1, 10 * hour);
    machine.zoneOffset = hour;
    machine.startTime = now.seconds() - hour;
    machine.files = &files;
    gamepad = launch.gamepad;
    if (launch.save) writeSaves(files, *launch.save, now);
    if (launch.prepare) launch.prepare(machine);
    restart();
}

void Player::restart() {
    start();
    step();
}

void Player::open(RoomId room) {
    enter(room);
    step();
}

void Player::playLevel(int level, const Grid& grid) {
    files.written[levelMapFile(game(), level)] = mapOf(grid);
    enterLevel(level);
}

void Player::pointAt(Vec2 position, Pointer pointer) {
    const Screen& screen = game().screen;
    game().input.move(pointer, mapPoint(position, {0, 0, screen.guiSize.x, screen.guiSize.y},
                                        fitInside(screen.size(), machine.display)));
}

void Player::tap(Vec2 position) {
    pointAt(position);
    press(Pointer::first);
}

void Player::confirm() {
    Popup& popup = requirePopup(game());
    auto* question = popup.as<gui_popupYesNo>();
    tap(question ? *question->btn_yes : *popup.as<gui_popup>()->btn_close);
}

void Player::decline() {
    tap(*dynamic_cast<gui_popupYesNo&>(requirePopup(game())).btn_no);
}

par_gui* Player::findWidget(std::string_view classTag) {
    for (par_gui& widget : game().world.each<par_gui>()) {
        if (widget.visible && widget.class_ == classTag) return &widget;
    }
    return nullptr;
}

std::string Player::focus() {
    const Controller& con = *globals().CONTROLLER;
    if (!con.objPadSel || !con.guiSelector || !con.guiSelector->visible) return {};
    return con.objPadSel->class_.empty() ? con.objPadSel->text : con.objPadSel->class_;
}

std::string Player::popup() {
    const Popup* newest = newestPopup(game());
    if (!newest) return {};
    for (const auto& [key, text] : globals().locale_textList) {
        if (UTIL_stringMultilineFormat(text, globals().game_popupMaxCharsPerLine) == newest->text) return key;
    }
    return newest->text;
}

std::vector<std::string> Player::takeLog(std::string_view kind) {
    std::vector<std::string> texts;
    std::erase_if(machine.journal, [&](const LogEntry& entry) {
        if (entry.kind == kind) texts.push_back(entry.text);
        return entry.kind == kind;
    });
    return texts;
}

}  // namespace omb
