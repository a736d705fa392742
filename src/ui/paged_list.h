#pragma once

#include <span>

#include "ui/button.h"
#include "ui/list_widget.h"

namespace omb {

/// A list made of buttons, a page at a time, so that a gamepad can work it. Its creator sets the fields and
/// then arms `buildAlarm`. The buttons and labels are its own, and are destroyed with it.
struct gui_pageMenu : ListWidget {
    static const ObjectType type;
    static constexpr int buildAlarm = 0;

    /// The creator's texts, which must stay where they are for as long as the list lives.
    std::span<const std::string> list_btnStr;
    /// The rows of the page and their numbers; an empty slot has an empty handle in both.
    std::vector<Handle<gui_button>> list_btnObj;
    std::vector<Handle<gui_label>> list_extraLabel;

    // Every offset is from the list's position.
    const Sprite* btnList_spr = &spr_btn_row;
    double btnList_spacing = 5;
    double btnList_offsetX = -20;
    double btnList_offsetY = 5;
    std::size_t btnList_numPerPage = 5;
    std::size_t btn_charLimit = 15;
    Color textColor = colors::white;
    Color textShadowColor = colors::grey;

    /// The page to show, from 0, and the one whose rows exist.
    std::size_t currentPage = 0;
    std::size_t prevPage = 0;

    Handle<gui_button> navBtn_prevObj;
    const Sprite* navBtn_prevSpr = &spr_btn_pagePrev;
    double navBtn_prevOffsetX = 25;
    double navBtn_prevOffsetY = 2;
    Handle<gui_button> navBtn_nextObj;
    const Sprite* navBtn_nextSpr = &spr_btn_pageNext;
    double navBtn_nextOffsetX = 80;
    double navBtn_nextOffsetY = 2;
    Handle<gui_label> navLab_obj;
    double navLab_labelOffsetX = 60;
    double navLab_labelOffsetY = 5;

    void onAlarm(Game& game, int alarm) override;
    void onStep(Game& game) override;
    void onDestroy(Game& game) override;

private:
    std::size_t pageCount() const;
    std::size_t rowOf(std::size_t slot) const { return slot + btnList_numPerPage * currentPage; }

    gui_button& addButton(Game& game, Vec2 offset, const Sprite* picture) const;
    void addRow(Game& game, std::size_t slot, Vec2 textOffset);
    void buildPage(Game& game, Vec2 textOffset);
    void destroyRows(Game& game);
    void updatePageButtons(Game& game);
};

}  // namespace omb
