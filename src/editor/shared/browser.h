#pragma once

#include "editor/shared/level_list.h"
#include "ui/controller.h"
#include "ui/list_widget.h"
#include "ui/rich_label.h"

namespace omb {

/// The browser of shared levels: a list on the left, and on the right the orders in which it can be had.
struct con_levelSelectionShare : Controller {
    static const ObjectType type;

    /// The latest requests for a list and for a level. Answers to earlier ones are ignored.
    RequestId http_data = 0;
    RequestId http_dataLevel = 0;
    /// News of the list has come in this frame; it is an answer, which is then in `http_dataReceived`.
    bool http_isReceived = false;
    bool http_isReceivedOk = false;
    std::string http_dataReceived;
    /// `http_dataReceived` is the beginning of a longer answer.
    bool http_dataCut = false;
    /// The good answer is being read, a piece a frame; the list is shown once it has been read whole.
    std::optional<LevelListReader> http_dataReader;
    std::size_t http_dataRead = 0;
    /// The order in which the screen opens.
    std::string http_filter = "MostRecent";

    /// A name and an id for each row.
    std::vector<std::string> lvls_nameList;
    std::vector<std::string> lvls_urlList;

    /// The list of either kind, or while there is none the message in its place.
    Handle<ListWidget> dragMenuObj;
    Handle<gui_labelSpecial> message;
    /// Marks the order last asked for.
    Handle<gui_gfx> buttonArrow;

    void create(Game& game) override;
    void step(Game& game) override;
    void onAlarm(Game& game, int alarm) override;
    void onWeb(Game& game, const WebEvent& event) override;
};

/// Both of these are for the browser that is `CONTROLLER`: they ask for its list, and for the level of a row.
void SHARED_getLevelList(Game& game, std::string_view orderName);
void SHARED_dragMenu_btnPressCallback(Game& game, std::size_t row);

}  // namespace omb
