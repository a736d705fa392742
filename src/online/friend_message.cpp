/*
 * Lets the player pick a Facebook friend and opens the feed dialog addressed to that friend. After
 * the inherited login the friends are requested, and the answer fills three parallel lists. A step
 * then creates the rows of one page, and an alarm fills them. A press on a row sends through
 * another alarm, while a change of page replaces the whole widget with a new one that starts from
 * the login again. The rows and page buttons are instances of their own, which `destroyWidgets`
 * has to remove.
 */
#include "online/friend_message.h"

#include "core/game.h"
#include "core/json.h"

namespace omb {
namespace {

// Alarm 0 polls the login.
enum Alarm { fillAlarm = 1, rebuildAlarm, sendAlarm };
/// How far in front of the widget each of its parts lies.
enum Layer { buttonLayer = 1, labelLayer, pictureLayer, pageButtonLayer };

constexpr int loginTries = 5;
constexpr Vec2 boxSize{200, 100};
constexpr double boxOpacity = 0.5;
constexpr Vec2 outOfSight{-500, -500};
/// A picture that would have to be enlarged more than this is not shown.
constexpr double largestPictureScale = 2;
/// Nor is one that would be shrunk more: the screen has four pixels to a unit, and a picture of twice that
/// is already sharp.
constexpr double smallestPictureScale = 1.0 / 8;

template <class T>
T& createPart(Game& game, const Instance& widget, Layer layer, Vec2 position) {
    T& part = game.world.create<T>(position);
    // A smaller depth lies further in front: for a widget at 10, the button gets 9 and the label
    // 8.
    part.depth = widget.depth - layer;
    return part;
}

gui_button& createPageButton(Game& game, const Instance& widget, const Sprite* picture) {
    // Hidden and out of the way until `createRows` decides whether it shows and `takePresses`
    // gives it its place.
    auto& button = createPart<gui_button>(game, widget, pageButtonLayer, outOfSight);
    button.setPicture(picture);
    button.visible = false;
    return button;
}

// In a vertical list with 5 friends to a column, row 7 lies in column 1 (7 / 5), two separations
// down (7 % 5). `friendsPerColumn` must not be 0, as it divides.
Vec2 rowOffset(const FriendListLayout& layout, int row) {
    const int column = row / layout.friendsPerColumn;
    const Vec2 corner{layout.list_offsetX + layout.friendsPerColumnWidth * column, layout.list_offsetY};
    return corner + (layout.list_verticalAlignment
                         ? Vec2{0, layout.friendBtnSeparation * (row % layout.friendsPerColumn)}
                         : Vec2{layout.friendBtnSeparation * row, 0});
}

/// Empty for a friend without a picture.
std::string pictureAddress(const nlohmann::json& entry) {
    // Each level is tested before it is indexed, because `[]` with a missing key is undefined on a
    // constant JSON object.
    if (!entry.contains("picture") || !entry["picture"].contains("data")) return {};
    return textMember(entry["picture"]["data"], "url").value_or("");
}

}  // namespace

const ObjectType uti_facebook_friendMessage::type =
    defineType<uti_facebook_friendMessage>("uti_facebook_friendMessage");

void uti_facebook_friendMessage::onCreate(Game& game) {
    FacebookWidget::onCreate(game);
    const Globals& g = game.globals;
    permissions = {"publish_actions", "user_friends", "basic_info"};
    tryTimeout = loginTries;
    fb_imageUrl = g.fb_friend_imageUrl;
    fb_link = g.fb_friend_link;
    fb_linkText = g.fb_friend_linkText;
    fb_caption = g.fb_friend_caption;
    fb_description = g.fb_friend_description;

    back_w = boxSize.x;
    back_h = boxSize.y;
    back_opacity = boxOpacity;
    // Here "succeed" means only that the login holds and friends can be chosen, so the thanks move
    // to "done". The empty text stays in the map because the step looks it up with `at`.
    stateTexts["done"] = std::exchange(stateTexts["succeed"], "");
    stateTexts["notsent"] = "Message was not sent...#Please, try again.";
    nextPage = createPageButton(game, *this, &spr_btn_next);
    previousPage = createPageButton(game, *this, &spr_btn_back);
}

void uti_facebook_friendMessage::onDestroy(Game& game) {
    destroyWidgets(game);
}

void uti_facebook_friendMessage::onLoggedIn(Game& game) {
    // The id is kept so that `onSocial` can tell this answer from that of the feed dialog.
    friendsRequest_ = game.platform.facebook.graphGet("me/friends", graphRequest);
}

void uti_facebook_friendMessage::onSocial(Game& /*game*/, const SocialEvent& event) {
    if (event.requestId == friendsRequest_) {
        graphResponse = event.result;
        readFriends();
    } else if (event.requestId == feedRequest_) {
        graphFriendResponse = event.result;
        const auto answer = parseJson(graphFriendResponse);
        // The press on a friend has already set "done", which stays when the answer holds a
        // "post_id".
        if (!answer || !answer->contains("post_id")) state = "notsent";
    }
}

void uti_facebook_friendMessage::readFriends() {
    // Set before the checks, so that an answer that cannot be used still leads to a page, an empty
    // one.
    isOpengraphDataReceived = true;
    const auto answer = parseJson(graphResponse);
    // An answer without a list is a list of nobody.
    if (!answer || !answer->contains("data") || !answer->at("data").is_array()) return;
    for (const nlohmann::json& entry : answer->at("data")) {
        const auto id = textMember(entry, "id");
        // Skipped in all three lists, so that one index means the same friend in each.
        if (!id) continue;
        facebookData_keys.push_back(*id);
        facebookData_friends.push_back(textMember(entry, "name").value_or(""));
        facebookData_pictures.push_back(pictureAddress(entry));
    }
}

void uti_facebook_friendMessage::onAlarm(Game& game, int alarm) {
    switch (alarm) {
        case fillAlarm: return fillRows(game);
        case rebuildAlarm: return rebuild(game);
        case sendAlarm: return send(game);
        default: return FacebookWidget::onAlarm(game, alarm);
    }
}

void uti_facebook_friendMessage::onStep(Game& game) {
    // `friendListIsComplete` is set by the fill alarm alone, so that alarm has to run before the
    // next step; otherwise this would add a second set of rows.
    if (isOpengraphDataReceived && !friendListIsComplete) createRows(game);
    // A chosen friend changes `state` to "done", which ends the taking of presses.
    if (friendListIsComplete && state == "succeed") takePresses();
    // Comes last, so that the label already follows a state changed by a press in this step.
    FacebookWidget::onStep(game);
}

void uti_facebook_friendMessage::createRows(Game& game) {
    // With 23 friends and 10 to a page, page 2 has 23 - 20 = 3 remaining: three rows, and the last
    // page. Exactly 10 remaining also make a last page.
    const int remaining = static_cast<int>(facebookData_keys.size()) - currentPage * friendsPerPageMax;
    isLastPage = remaining <= friendsPerPageMax;
    nextPage->visible = previousPage->visible = isPaginable;

    for (int index = 0; index < std::min(remaining, friendsPerPageMax); ++index) {
        const Vec2 corner = position() + rowOffset(*this, index);
        Row& row = rows.emplace_back();
        row.button = createPart<gui_button>(game, *this, buttonLayer,
                                            corner + Vec2{friendBtn_offsetX, friendBtn_offsetY});
        row.button->setPicture(friendBtn_spr);
        row.label = createPart<gui_label>(game, *this, labelLayer,
                                          corner + Vec2{friendBtn_text_offsetX, friendBtn_text_offsetY});
        row.label->t_hAlign = HAlign::left;
        row.picture = createPart<gui_gfx>(game, *this, pictureLayer,
                                          corner + Vec2{friendBtn_img_offsetX, friendBtn_img_offsetY});
        // No size until `onPicture` accepts a picture; a row whose picture is missing or turned
        // down stays without one.
        row.picture->stretchTo({0, 0});
    }
    setAlarm(fillAlarm, 1);
}

void uti_facebook_friendMessage::fillRows(Game& game) {
    const std::string& converter = game.globals.serverUrl_jpg2png;
    // The rows follow the order of the lists from here on: page 2 with 10 to a page starts at
    // friend 20.
    int index = currentPage * friendsPerPageMax;
    for (Row& row : rows) {
        row.key = facebookData_keys[index];
        row.label->text = row.name = facebookData_friends[index];
        const std::string& address = facebookData_pictures[index++];
        // Pictures are loaded by way of the converter, whose address goes in front of the
        // picture's own. When either is empty, the row goes without.
        if (!converter.empty() && !address.empty()) {
            // Dividing by 1/8 allows eight times the shown size: a shown width of 25 admits 200
            // pixels.
            const Size largest{static_cast<int>(friendBtn_img_sizeX / smallestPictureScale),
                               static_cast<int>(friendBtn_img_sizeY / smallestPictureScale)};
            row.pictureRequest = game.platform.web.loadPicture(converter + address, largest);
        }
    }
    friendListIsComplete = true;
}

void uti_facebook_friendMessage::onPicture(Game& game, const PictureEvent& event) {
    // Matched by request, so the pictures may arrive in any order.
    const auto row = std::ranges::find(rows, event.id, &Row::pictureRequest);
    if (row == rows.end() || !event.image) return;
    // Shown 60 wide, a picture of 20 would grow threefold and is dropped, while one of 30 grows
    // exactly twofold and passes.
    if (friendBtn_img_sizeX / event.image->size.width > largestPictureScale) return;
    row->picture->spr = game.addPicture(event.image);
    row->picture->stretchTo({friendBtn_img_sizeX, friendBtn_img_sizeY});
}

void uti_facebook_friendMessage::takePresses() {
    // Repeated on each step, so later changes to the layout or the depth are followed. These
    // offsets are used as they are, without the widget's position that the rows add.
    nextPage->moveTo({nav_btn_nextPage_offsetX, nav_btn_nextPage_offsetY});
    previousPage->moveTo({nav_btn_prevPage_offsetX, nav_btn_prevPage_offsetY});
    nextPage->depth = previousPage->depth = depth - pageButtonLayer;

    const int shownPage = currentPage;
    // `takePress` stands first so that it is called on the last page too, where the press turns
    // nothing.
    if (nextPage->takePress() && !isLastPage) ++currentPage;
    if (previousPage->takePress() && currentPage > 0) --currentPage;
    // Returns before the rows are looked at, so a change of page wins over a friend pressed in the
    // same step.
    if (currentPage != shownPage) return setAlarm(rebuildAlarm, 1);

    for (const Row& row : rows) {
        if (!row.button->takePress()) continue;
        chosenFriend_name = row.name;
        chosenFriend_key = row.key;
        state = "done";
        // `send` empties `rows`, which this loop is still walking, so it has to wait for the
        // alarm. If two rows are pressed in one step, the later one is kept.
        setAlarm(sendAlarm, 1);
    }
}

void uti_facebook_friendMessage::rebuild(Game& game) {
    auto& page = game.world.create<uti_facebook_friendMessage>(position());
    // Only the look, the layout, the depth and the page number carry over. The friend lists, the
    // rows and the login state start afresh in the new widget.
    static_cast<FacebookBox&>(page) = static_cast<const FacebookBox&>(*this);
    static_cast<FriendListLayout&>(page) = static_cast<const FriendListLayout&>(*this);
    page.depth = depth;
    page.currentPage = currentPage;
    game.world.destroy(*this);
}

void uti_facebook_friendMessage::send(Game& game) {
    userSelectedFriend = true;
    graphFriendRequest = feedPost();
    graphFriendRequest["access_token"] = game.platform.facebook.accessToken();
    graphFriendRequest["to"] = chosenFriend_key;
    feedRequest_ = game.platform.facebook.openFeedDialog(graphFriendRequest);
    // The press has copied the friend's key, so the rows can go now. The widget itself stays to
    // show the result and to receive the dialog's answer.
    destroyWidgets(game);
}

void uti_facebook_friendMessage::destroyWidgets(Game& game) {
    // `rows` is emptied first, so the later call from `onDestroy` finds none to destroy, and a
    // late picture finds no row.
    for (const Row& row : std::exchange(rows, {})) {
        game.world.destroy(row.button);
        game.world.destroy(row.label);
        game.world.destroy(row.picture);
    }
    game.world.destroy(nextPage);
    game.world.destroy(previousPage);
}

void uti_facebook_friendMessage::onDrawGui(Game& game) {
    // Centred on the screen wherever the widget stands, as its position places only the rows. A
    // box of 200 by 100 on a GUI of 400 by 240 has its corner at 100, 70.
    drawBox(game.canvas, (game.screen.guiSize - Vec2{back_w, back_h}) / 2);
}

}  // namespace omb
