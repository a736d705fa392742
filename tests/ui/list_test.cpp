/*
 * Drives the scrolling list and the paged list through simulated taps, drags and gamepad presses.
 * `ListPlayer` empties the world, puts in a bare controller that keeps the gamepad focus moving,
 * and adds one list whose callback records the chosen rows in `chosen`. The tests then compare
 * those row numbers with the scroll, page or focus they expect. Row texts have to be in place
 * before a list is added, because the helpers copy them into it.
 */
#include <gmock/gmock.h>

#include "support/player.h"
#include "ui/drag_list.h"
#include "ui/pad_focus.h"
#include "ui/paged_list.h"
#include "ui/popup.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the focus update itself on every step, so that gamepad presses reach the widgets in
// `padList` without a real menu screen.
struct Stage : Controller {
    static const ObjectType type;

    void create(Game& /*game*/) override {}
    void step(Game& game) override { GUI_padGUI_update(game, padList); }
};

const ObjectType Stage::type = defineType<Stage>("Stage");

/// A player before an empty screen, on which a list of "row 0", "row 1"... is put.
struct ListPlayer : Player {
    // The starting room is ended first, so its widgets can neither take a tap nor be counted among
    // those of the list.
    explicit ListPlayer(int rows, const Launch& launch = {}) : Player(launch) {
        game().world.endRoom();
        game().world.create<Stage>();
        for (int row = 0; row < rows; ++row) texts.push_back("row " + std::to_string(row));
    }

    template <class T>
    T& addList() {
        T& list = game().world.create<T>({30, 0});
        // The callback holds `this`, so a `ListPlayer` must stay where it was built for as long as
        // its list can be pressed.
        list.onRowChosen = [this](Game&, std::size_t row) { chosen.push_back(row); };
        return list;
    }

    /// Its rows are 15 high and 20 apart, and it is pressed between x 30 and 130.
    gui_dragMenu& addDragList() {
        auto& list = addList<gui_dragMenu>();
        list.btn_textsList = texts;
        list.hotspotW = 100;
        list.hotspotH = 160;
        list.isLoading = false;
        return list;
    }

    gui_pageMenu& addPagedList() {
        auto& list = addList<gui_pageMenu>();
        list.list_btnStr = texts;
        list.btnList_offsetY = 25;
        // The page is built by the alarm during the step that follows, so the texts and the offset
        // are set before it and the buttons can be used after it.
        list.setAlarm(gui_pageMenu::buildAlarm, 1);
        step();
        return list;
    }

    // Presses in one step and releases in the next. A positive `rise` moves the finger up, which
    // scrolls towards the later rows, and a rise of 0 is a plain tap.
    void drag(Vec2 from, double rise) {
        pointAt(from);
        game().input.set(Pointer::first, true);
        step();
        pointAt({from.x, from.y - rise});
        game().input.set(Pointer::first, false);
        step();
    }

    std::vector<std::string> texts;
    std::vector<std::size_t> chosen;
};

TEST(DragList, ATapChoosesAndADragScrollsWithinBounds) {
    struct Case {
        int rows;
        Vec2 from;
        double rise;
        double scroll;
        std::vector<std::size_t> chosen;
    };
    // Ten rows take 10 * 20 - 5 = 195, so in a height of 160 they scroll by 35 at most; six rows
    // take 115 and do not scroll. A rise of 3 still chooses, at 50 / 20 = row 2, while 4 only
    // scrolls. The other cases choose nothing: y 17 lies in the gap between 15 and 20, x 140 and x
    // 30 are outside or on the edge, and y 50 is below the last of two rows.
    const Case cases[] = {
        {10, {50, 50}, 3, 3, {2}},  {10, {50, 50}, 4, 4, {}},   {10, {50, 150}, 140, 35, {}},
        {10, {50, 10}, -50, 0, {}}, {6, {50, 150}, 100, 0, {}}, {10, {50, 17}, 0, 0, {}},
        {10, {140, 50}, 0, 0, {}},  {10, {30, 50}, 0, 0, {}},   {2, {50, 50}, 0, 0, {}},
        {0, {50, 10}, 0, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        ListPlayer player{each.rows};
        const gui_dragMenu& list = player.addDragList();
        player.drag(each.from, each.rise);
        EXPECT_EQ(list.dispAcum, each.scroll);
        EXPECT_EQ(player.chosen, each.chosen);
        // The flag goes up with a choice and stays down after a mere scroll or a miss.
        EXPECT_EQ(list.isLoading, !each.chosen.empty());
    }
}

TEST(DragList, TheTapThatClosesAPopupChoosesNothingBeneathIt) {
    ListPlayer player{10};
    gui_dragMenu& list = player.addDragList();
    const gui_popup& popup = openError(player.game(), "error5");
    const Vec2 ok = popup.btn_close->centre();
    // Scrolls so that the popup's button lies over list height 150, which is within row 7 (140 to
    // 155). A tap that fell through would therefore show up as a 7.
    list.dispAcum = 150 - ok.y;
    player.confirm();
    EXPECT_EQ(player.popup(), "");
    EXPECT_THAT(player.chosen, IsEmpty());

    player.tap(ok);
    // The second tap adds nothing, since the list has been loading since the first choice.
    player.tap(ok);
    EXPECT_THAT(player.chosen, ElementsAre(7));
}

TEST(DragList, TheEndOfALongListCanBeReachedAndChosen) {
    ListPlayer player{50'000};
    // The scroll is cut back to 50,000 * 20 - 5 - 160 = 999,835. A tap at y 150 then meets height
    // 999,985, which is 5 into row 49,999.
    player.addDragList().dispAcum = 1e9;
    player.tap({50, 150});
    EXPECT_THAT(player.chosen, ElementsAre(49'999));
}

TEST(DragList, CutsANameAfterFifteenCharactersAndBreaksItsLineAtAHash) {
    ListPlayer player{1};
    gui_dragMenu& list = player.addDragList();
    // Describes the drawn letters by their place in the font picture and their height on the
    // screen, so two names compare equal when they look the same.
    const auto drawn = [&](std::string name) {
        list.btn_textsList = {std::move(name)};
        player.step();
        std::vector<std::pair<int, double>> letters;
        for (const Quad& quad : player.game().canvas.list().gui)
            letters.emplace_back(quad.source.left, quad.corners[0].y);
        return letters;
    };
    // The first pair differs in its 15th character and the second in its 16th. Each é takes two
    // bytes, so a cut that counted bytes would lose the difference in the first pair too.
    EXPECT_NE(drawn("ééééééééééééééa"), drawn("ééééééééééééééb"));
    EXPECT_EQ(drawn("éééééééééééééééa"), drawn("éééééééééééééééb"));
    const auto hashed = drawn("Cave #2");
    EXPECT_NE(hashed, drawn("Cave  2"));
    EXPECT_GT(hashed.back().second, hashed.front().second);
}

TEST(DragList, TakesTheGamepadFocusOnlyFromTheSide) {
    ListPlayer player{3, onGamepad()};
    Game& game = player.game();
    Controller& con = *game.globals.CONTROLLER;
    gui_button& button = con.addButton(game, {"btn", {200, 130}}, &spr_btn_back);
    focusAmongAllButtons(game, button);
    const WidgetList widgets{button, player.addDragList()};

    // The list begins higher up than the button but lies to its left, so up finds nothing and left
    // finds the list.
    EXPECT_FALSE(GUI_padGUI_locateNext_new(game, Direction::up, widgets));
    EXPECT_TRUE(GUI_padGUI_locateNext_new(game, Direction::left, widgets));
    player.press(PadButton::face1);
    EXPECT_EQ(con.guiSelector->position(), (Vec2{30, 0}));
    // The press went to the list, so the button it left behind must not have reacted.
    EXPECT_EQ(button.state, 0);

    player.press(PadButton::right);
    player.press(PadButton::face1);
    EXPECT_EQ(button.state, 1);
}

TEST(PagedList, NumbersItsPagesAndOffersTheNextUnlessOnTheLast) {
    // A page holds five rows: 10 rows fill two pages and 11 need a third. An empty list reads
    // "1/0" and shows its next button, but a tap on it stays on page 0.
    const std::tuple<int, std::string_view, bool> cases[] = {
        {0, "1/0", true}, {5, "1/1", false}, {10, "1/2", true}, {11, "1/3", true}};
    for (const auto& [rows, label, offersNext] : cases) {
        ListPlayer player{rows};
        const gui_pageMenu& list = player.addPagedList();
        EXPECT_EQ(list.navLab_obj->text, label);
        EXPECT_FALSE(list.navBtn_prevObj->visible);
        EXPECT_EQ(list.navBtn_nextObj->visible, offersNext) << label;
        player.tap(*list.navBtn_nextObj);
        EXPECT_EQ(list.currentPage, rows > 5 ? 1 : 0) << label;
    }
}

TEST(PagedList, EachRowKnowsItsSlotOnThePage) {
    ListPlayer player{9};
    gui_pageMenu& list = player.addPagedList();
    player.tap(*list.navBtn_nextObj);
    player.step();
    // The slot counts from 0 on every page. Page 1 begins at row 5, so slot 3 is row 5 + 3 = 8,
    // the last of the nine.
    for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(list.list_btnObj[slot]->i, slot);
    player.tap(*list.list_btnObj[3]);
    EXPECT_THAT(player.chosen, ElementsAre(8));
}

TEST(PagedList, TurnsItsPageBeforeItTakesARowPressedInTheSameFrame) {
    ListPlayer player{12};
    gui_pageMenu& list = player.addPagedList();
    // Both buttons are marked as pressed before the same step. The page turns first, so slot 1
    // means row 5 + 1 = 6 and not row 1.
    list.list_btnObj[1]->state = 1;
    list.navBtn_nextObj->state = 1;
    player.step();
    EXPECT_THAT(player.chosen, ElementsAre(6));
    EXPECT_EQ(list.currentPage, 1);
}

TEST(PagedList, AGamepadTurnsThePagesAndChoosesOneRow) {
    ListPlayer player{12, onGamepad()};
    player.texts[10] = "äöü 456789012345";
    gui_pageMenu& list = player.addPagedList();
    const Controller& con = *player.globals().CONTROLLER;
    GUI_padGUI_set(player.game(), list.navBtn_nextObj);
    player.press(PadButton::face1);
    // Two presses lead from page 1 to page 3. There is no next page there, so the focus passes to
    // the previous button.
    player.press(PadButton::face1);
    player.step();
    EXPECT_EQ(list.navLab_obj->text, "3/3");
    EXPECT_EQ(con.objPadSel.get(), list.navBtn_prevObj.get());
    // The name has 16 characters, of which 15 are kept before the dots. Labels show the row number
    // counted from 0, with two digits.
    EXPECT_EQ(list.list_btnObj[0]->text, "äöü 45678901234...");
    EXPECT_EQ(list.list_extraLabel[0]->text, "10.");
    // Page 3 holds only rows 10 and 11, so its third slot stays empty.
    EXPECT_FALSE(list.list_btnObj[2]);

    player.press(PadButton::down);
    player.press(PadButton::down);
    player.press(PadButton::face1);
    player.tap(*list.navBtn_prevObj);
    player.step();
    EXPECT_EQ(list.list_extraLabel[0]->text, "05.");
    player.tap(*list.list_btnObj[0]);
    // The gamepad chose slot 1 of page 3, row 10 + 1 = 11. The pages could still be turned
    // afterwards, but the later tap on a row was not taken.
    EXPECT_THAT(player.chosen, ElementsAre(11));

    // The list takes its buttons and labels with it, and none of them may remain in the focus
    // list.
    player.game().world.destroy(list);
    EXPECT_EQ(player.game().world.each<par_gui>().count(), 0);
    EXPECT_THAT(con.padList, IsEmpty());
}

}  // namespace
}  // namespace omb
