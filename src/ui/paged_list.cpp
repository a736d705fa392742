/*
 * Builds a page of numbered row buttons with page controls, and rebuilds the rows when the page
 * changes. The alarm makes the controls and the first rows; after that each step compares
 * currentPage with prevPage, replaces the rows if they differ, and then takes presses. A row knows
 * just its slot, and rowOf turns that into an index into the creator's texts. The gamepad's list
 * is gathered again after rows are built and when the list goes.
 */
#include "ui/paged_list.h"

#include <fmt/core.h>

#include "ui/pad_focus.h"

namespace omb {
namespace {

// How far in front of the list.
constexpr int buttonLead = 10;
// Greater than buttonLead, so a number lies 5 in front of its row.
constexpr int numberLead = 15;

// From the centre of a row.
constexpr Vec2 firstTextOffset{-48, -1};
constexpr Vec2 turnedTextOffset{-50, 0};
constexpr double numberInset = 11;

void refreshPadList(Game& game) {
    Controller& con = *game.globals.CONTROLLER;
    if (con.padOn) con.padList = GUI_padGUI_getAllButtonInstances(game);
}

void passFocus(Game& game, Handle<gui_button> from, Handle<gui_button> to) {
    const Controller& con = *game.globals.CONTROLLER;
    if (con.padOn && con.objPadSel.get() == from.get()) GUI_padGUI_set(game, to);
}

}  // namespace

const ObjectType gui_pageMenu::type = defineType<gui_pageMenu>("gui_pageMenu", &par_gui::type);

void gui_pageMenu::onAlarm(Game& game, int /*alarm*/) {
    navBtn_prevObj = addButton(game, {navBtn_prevOffsetX, navBtn_prevOffsetY}, navBtn_prevSpr);
    navBtn_nextObj = addButton(game, {navBtn_nextOffsetX, navBtn_nextOffsetY}, navBtn_nextSpr);
    navLab_obj = game.world.create<gui_label>(position() + Vec2{navLab_labelOffsetX, navLab_labelOffsetY});
    navLab_obj->shadowColor = colors::grey;
    navLab_obj->depth = depth - buttonLead;
    buildPage(game, firstTextOffset);
}

void gui_pageMenu::onStep(Game& game) {
    // The label is missing until the alarm has built the list, and the code below needs it and
    // both page buttons.
    if (!navLab_obj) return;
    if (currentPage != prevPage) {
        destroyRows(game);
        buildPage(game, turnedTextOffset);
    }
    updatePageButtons(game);
    // By index, because a choice may change the rows.
    for (std::size_t slot = 0; slot < list_btnObj.size(); ++slot) {  // NOLINT(modernize-loop-convert)
        // This is a copy, since a choice that changes the rows could invalidate a reference into
        // the vector.
        const Handle<gui_button> row = list_btnObj[slot];
        // Slot 2 on page 1, with 5 rows a page, is text 7, counting from 0.
        if (row && row->takePress()) choose(game, rowOf(row->i));
    }
}

void gui_pageMenu::onDestroy(Game& game) {
    destroyRows(game);
    game.world.destroy(navBtn_prevObj);
    game.world.destroy(navBtn_nextObj);
    game.world.destroy(navLab_obj);
    refreshPadList(game);
}

std::size_t gui_pageMenu::pageCount() const {
    // Rounds up: 11 texts at 5 a page give 15 / 5 = 3 pages, and no texts give 0. The number per
    // page must not be 0.
    return (list_btnStr.size() + btnList_numPerPage - 1) / btnList_numPerPage;
}

gui_button& gui_pageMenu::addButton(Game& game, Vec2 offset, const Sprite* picture) const {
    auto& button = game.world.create<gui_button>(position() + offset);
    button.setPicture(picture);
    button.depth = depth - buttonLead;
    return button;
}

void gui_pageMenu::addRow(Game& game, std::size_t slot, Vec2 textOffset) {
    // With a picture 15 high and a spacing of 5, slot 2 starts 40 below slot 0.
    const double drop = (btnList_spr->height + btnList_spacing) * static_cast<double>(slot);
    gui_button& row = addButton(game, {btnList_offsetX, btnList_offsetY + drop}, btnList_spr);
    row.text = rowText(list_btnStr[rowOf(slot)], btn_charLimit);
    row.t_color = textColor;
    row.t_shadow = true;
    row.t_shadowColor = textShadowColor;
    row.t_halign = HAlign::left;
    row.t_offsetX = textOffset.x;
    row.t_offsetY = textOffset.y;
    row.i = slot;
    list_btnObj[slot] = row;

    auto& number = game.world.create<gui_label>({row.x() + numberInset, row.centre().y - 1});
    number.text = rowNumber(rowOf(slot)) + ".";
    number.t_color = colors::yellow;
    number.shadowColor = textShadowColor;
    number.depth = depth - numberLead;
    list_extraLabel[slot] = number;
}

void gui_pageMenu::buildPage(Game& game, Vec2 textOffset) {
    // Slots past the last text keep an empty handle; with 11 texts, page 2 fills slot 0 alone.
    list_btnObj.resize(btnList_numPerPage);
    list_extraLabel.resize(btnList_numPerPage);
    for (std::size_t slot = 0; slot < btnList_numPerPage && rowOf(slot) < list_btnStr.size(); ++slot)
        addRow(game, slot, textOffset);
    navLab_obj->text = fmt::format("{}/{}", currentPage + 1, pageCount());
    prevPage = currentPage;
    refreshPadList(game);
}

void gui_pageMenu::destroyRows(Game& game) {
    // The exchange empties the vectors, so the next resize starts from empty handles.
    for (const Handle<gui_button>& row : std::exchange(list_btnObj, {})) game.world.destroy(row);
    for (const Handle<gui_label>& number : std::exchange(list_extraLabel, {})) game.world.destroy(number);
}

void gui_pageMenu::updatePageButtons(Game& game) {
    navBtn_prevObj->visible = currentPage != 0;
    // The d-pad does not move from a hidden button, so the focus is handed to the other one.
    if (!navBtn_prevObj->visible) passFocus(game, navBtn_prevObj, navBtn_nextObj);
    navBtn_nextObj->visible = currentPage + 1 != pageCount();
    if (!navBtn_nextObj->visible) passFocus(game, navBtn_nextObj, navBtn_prevObj);

    if (navBtn_nextObj->takePress()) {
        if (currentPage + 1 < pageCount()) {
            ++currentPage;
        } else {
            passFocus(game, navBtn_nextObj, navBtn_prevObj);
        }
    }
    if (navBtn_prevObj->takePress()) {
        // currentPage is unsigned, so going below 0 would wrap to a huge page number.
        if (currentPage > 0) {
            --currentPage;
        } else {
            passFocus(game, navBtn_prevObj, navBtn_nextObj);
        }
    }
}

}  // namespace omb
