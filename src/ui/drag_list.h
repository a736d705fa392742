#pragma once

#include "ui/list_widget.h"

namespace omb {

/// A list as high as the room, which a drag scrolls and a tap chooses from. Its rows are counted from the top
/// of the screen, whatever its own y, and a frame costs only the rows that are on the screen.
struct gui_dragMenu : ListWidget {
    static const ObjectType type;

    std::vector<std::string> btn_textsList;
    const Sprite* btn_Spr = &spr_btn_row;
    /// For the row under the pointer.
    const Sprite* btn_SprPress = &spr_btn_rowPressed;
    double spacing = 5;
    /// Shown in place of the rows while the list is loading, as it is at first.
    std::string loadingText = "Loading";

    /// The size of the area in which a press counts.
    double hotspotW = 0;
    double hotspotH = 0;
    /// A press that moves further than this is a drag.
    double threshold = 3;
    /// The rows are moved up by the sum of these: the finished drags, and the one in progress.
    double dispAcum = 0;
    double disp = 0;
    bool pressed = false;
    /// Whether the last release ended a drag.
    bool dragging = false;
    double mouse_press = 0;

    double scroll_xOffset = 0;
    double scroll_w = 2;
    /// The height of the thumb.
    double scroll_h = 6;
    Color scroll_colBck = colors::grey;
    Color scroll_col = rgb(192, 192, 192);

    Color btnFont_color = colors::white;
    Color btnFont_showadowColor = colors::grey;
    Color btnFont_numColor = colors::yellow;
    Color btnFont_numShadow = colors::grey;
    /// From a row's number to its text; at 0 or less the rows have no numbers.
    double textNumSpacing = 18;
    std::string textNumAfterChar = ".";
    HAlign textAlignH = HAlign::left;
    VAlign textAlignV = VAlign::top;

    Rect pressArea() const { return {x(), y(), hotspotW, hotspotH}; }

    void onCreate(Game& game) override;
    void onPointerPressed(Game& game) override;
    void onDrawGui(Game& game) override;
    void describe(Description& description) const override;

private:
    double pitch() const { return btn_Spr->height + spacing; }
    /// By how much the rows are higher than the room.
    double excess(Game& game) const;

    /// Whether a press has just ended as a tap.
    bool followPointer(const Game& game);
    void keepInBounds(Game& game);
    void drawRows(Game& game, bool tapped);
    void drawCaption(Game& game, std::size_t row, Vec2 corner) const;
    void drawScrollBar(Game& game) const;
};

}  // namespace omb
