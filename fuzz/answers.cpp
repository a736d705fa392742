#include "entries.h"
#include "online/file_loaders.h"
#include "online/house_adverts.h"
#include "online/scripted_services.h"
#include "screens.h"

namespace omb::fuzz {
namespace {

/// The pieces of the input, handed out one to each request. A picture is made of its piece as the real web
/// client makes one of what it receives.
class Feed {
public:
    Feed(std::string_view input, Player& player, ScriptedWeb& web)
        : rest_(input), player_(player), web_(web) {}

    std::string next() {
        const std::size_t end = std::min(rest_.find(answerBreak), rest_.size());
        std::string piece{rest_.substr(0, end)};
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return piece;
    }

    /// Answers whatever has been asked since the last time, and lets `frames` frames see the answers. Once
    /// the input is spent, every request fails.
    void serve(int frames = 1) {
        for (; frames > 0; --frames) {
            for (; served_ < web_.requests.size(); ++served_) answer(web_.requests[served_]);
            player_.step();
        }
    }

private:
    void answer(const ScriptedWeb::Request& request) {
        Completions& completions = player_.machine.completions;
        if (rest_.empty()) {
            completions.post(WebEvent{request.id, WebEvent::failure, ""});
        } else if (request.picture) {
            const auto picture = player_.machine.codec.decode(next());
            completions.post(PictureEvent{request.id, picture ? 0 : -1, picture});
        } else {
            completions.post(WebEvent{request.id, WebEvent::complete, next()});
        }
    }

    std::string_view rest_;
    Player& player_;
    ScriptedWeb& web_;
    std::size_t served_ = 0;
};

template <class Loader>
void startLoader(Player& player, std::string_view folder) {
    auto& loader = player.game().world.create<Loader>();
    loader.fileList_file = "list.txt";
    loader.sourceUrl = "http://maker/files/";
    loader.destinyFolder = folder;
}

}  // namespace

void answerRequests(std::string_view input) {
    constexpr Vec2 firstRow{60, 10};
    constexpr int startFrames = 8;
    constexpr int downloadFrames = 12;

    ScriptedWeb web;
    Player player{web.launch(Save{.levels = 3})};
    Feed feed{input, player, web};
    feed.serve(startFrames);

    player.open(rm_mainMenu);
    player.globals().bannerCorner_enabled = true;
    ADS_cornerBanner_create(player.game(), 1);
    feed.serve(startFrames);

    player.open(rm_levelSelectionShare);
    feed.serve(2);
    player.tap(firstRow);
    feed.serve(downloadFrames);

    player.open(rm_mainMenu);
    player.files.written["list.txt"] = feed.next();
    NETDATA_imgFile_parse(player.game(), "list.txt");
    startLoader<uti_textFileLoader>(player, "texts");
    startLoader<uti_imgFileLoader>(player, "pictures");
    feed.serve(downloadFrames);
    expectSavesReadBack(player);
}

}  // namespace omb::fuzz
