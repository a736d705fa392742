/*
 * Sets up a machine with a fixed clock and saves, starts the game on it and turns a test's wishes
 * into input. Actions end in pointAt and press, and press runs the frame that handles the input;
 * questions read the world and the globals as the last frame left them. The machine and its files
 * outlive restart(), which is how tests see what was saved.
 */
#include "support/player.h"

#include "gameplay/level_names.h"
#include "ui/pad_focus.h"
#include "ui/popup.h"

namespace omb {
namespace {

constexpr double hour = 60 * 60;

// Goes through all widgets and keeps the last popup, so it relies on the world listing older
// widgets first.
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

// Without a working directory of its own, the disk serves only for the installed files.
Player::Player(const Launch& launch)
    : Harness(
          Options{launch.data.empty() ? installedDirectory() : launch.data, launch.system, launch.settings}) {
    const DateTime now = DateTime::fromCalendar(2026, 3, 1, 10 * hour);
    machine.zoneOffset = hour;
    // The machine's clock runs in UTC: 10:00 in a zone one hour ahead is 09:00 here.
    machine.startTime = now.seconds() - hour;
    // Must come before the saves are written, since they go through machine.files.
    if (launch.data.empty()) machine.files = &files;
    gamepad = launch.gamepad;
    if (launch.save) writeSaves(*machine.files, *launch.save, now);
    // Runs after the saves, so it can replace one of them, and before the start, so the game's
    // first reads see its changes.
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
    // The map has to be there before the level is entered. It goes into the files in memory, which
    // the game uses only if the launch names no directory on disk.
    files.written[levelMapFile(game(), level)] = mapOf(grid);
    enterLevel(level);
}

void Player::pointAt(Vec2 position, Pointer pointer) {
    game().input.move(pointer, displayPoint(position));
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
    // Throws std::bad_cast when the newest popup is not a yes-or-no question.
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
        // The popup holds its text already broken into lines, so each candidate is broken the same
        // way before comparing. If two keys share a text, the first in the list is returned.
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
