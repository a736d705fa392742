/*
 * Turns short event tags into readable analytics messages through a fixed table. The number
 * overload pads its value and calls the text overload, which goes through the rows and sends the
 * text of the row whose tag matches, with the value behind it.
 */
#include "online/analytics.h"

#include "core/game.h"

namespace omb {
namespace {

struct EventText {
    std::string_view tag;
    std::string_view text;
    // When false, the caller's value is dropped and the text goes out alone.
    bool takesValue = true;
};

constexpr EventText eventTexts[] = {
    {"dayBonus", "Bonus day: "},
    {"playLevel", "Playing Level: "},
    {"BuySoft", "Buy w soft: "},
    {"Retry", "Retrying level: "},
    {"Skip", "Skipping level: "},
    {"shareLevel", "Sharing level", false},
    {"ExchangeGemsBUY", "Exchange gems: PAY "},
    {"ExchangeGemsGET", "Exchange gems: GET "},
    {"VideoAdPlayed", "Video ad played:"},
};

}  // namespace

void ANALYTICS_ini(Game& game) {
    const Globals& g = game.globals;
    game.platform.analytics.initialize(g.OS_Type == "ios" ? g.an_analyticsKey_ios : g.an_analyticsKey_all);
}

void ANALYTICS_send(Game& game, std::string_view tag, std::string_view value) {
    for (const EventText& event : eventTexts) {
        if (event.tag == tag)
            game.platform.analytics.send(std::string{event.text}.append(event.takesValue ? value : ""));
    }
}

void ANALYTICS_send(Game& game, std::string_view tag, int value) {
    // 7 with the tag "playLevel" sends "Playing Level: 07".
    ANALYTICS_send(game, tag, (value < 10 ? "0" : "") + std::to_string(value));
}

}  // namespace omb
