#pragma once

#include "online/facebook_widget.h"
#include "ui/button.h"

namespace omb {

/// Where the friend list's parts stand and how they look. Offsets of a row's parts are from the row's corner.
struct FriendListLayout {
    bool isPaginable = true;
    int friendsPerPageMax = 6;
    int friendsPerColumn = 3;
    double friendsPerColumnWidth = 80;
    double friendBtnSeparation = 24;
    /// Rows run down each column, or else across.
    bool list_verticalAlignment = true;
    double list_offsetX = 10;
    double list_offsetY = 10;

    const Sprite* friendBtn_spr = &spr_btn_friend;
    double friendBtn_offsetX = 0;
    double friendBtn_offsetY = 0;
    double friendBtn_text_offsetX = 0;
    double friendBtn_text_offsetY = 0;
    double friendBtn_img_sizeX = 24;
    double friendBtn_img_sizeY = 24;
    double friendBtn_img_offsetX = 0;
    double friendBtn_img_offsetY = 0;

    /// The page buttons' positions on the GUI layer.
    double nav_btn_nextPage_offsetX = 0;
    double nav_btn_nextPage_offsetY = 0;
    double nav_btn_prevPage_offsetX = 0;
    double nav_btn_prevPage_offsetY = 0;
};

/// Lists the player's friends, and opens the feed dialog with the game's invitation to the one who is picked.
/// It shows one page: turning the page puts a new widget in its place.
struct uti_facebook_friendMessage : FacebookWidget, FriendListLayout {
    static const ObjectType type;

    /// The wait for the login has ended, one way or another.
    bool finishedConnecting = false;

    struct Row {
        Handle<gui_button> button;
        Handle<gui_label> label;
        Handle<gui_gfx> picture;
        RequestId pictureRequest = 0;
        std::string key;
        std::string name;
    };

    /// Names, ids and picture addresses, one of each for every friend.
    std::vector<std::string> facebookData_friends;
    std::vector<std::string> facebookData_keys;
    std::vector<std::string> facebookData_pictures;
    bool isOpengraphDataReceived = false;

    /// The two requests, and their answers as JSON once they have come.
    Facebook::Parameters graphRequest{{"fields", "id,name,picture"}};
    std::string graphResponse;
    Facebook::Parameters graphFriendRequest;
    std::string graphFriendResponse;

    int currentPage = 0;
    bool isLastPage = false;
    bool friendListIsComplete = false;
    std::vector<Row> rows;
    Handle<gui_button> nextPage;
    Handle<gui_button> previousPage;

    std::string chosenFriend_name;
    std::string chosenFriend_key;
    bool userSelectedFriend = false;

    void onCreate(Game& game) override;
    void onDestroy(Game& game) override;
    void onSocial(Game& game, const SocialEvent& event) override;
    void onPicture(Game& game, const PictureEvent& event) override;
    void onAlarm(Game& game, int alarm) override;
    void onStep(Game& game) override;
    void onDrawGui(Game& game) override;

private:
    bool& endFlag() override { return finishedConnecting; }
    void onLoggedIn(Game& game) override;
    void readFriends();
    void createRows(Game& game);
    void fillRows(Game& game);
    void takePresses();
    void rebuild(Game& game);
    void send(Game& game);
    void destroyWidgets(Game& game);

    RequestId friendsRequest_ = 0;
    RequestId feedRequest_ = 0;
};

}  // namespace omb
