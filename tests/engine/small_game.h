// A game of the engine's own, with no more in it than its tests need.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "engine/engine.h"

namespace omb {

/// Has no files, no sound and no services. Only its clock and its display answer.
struct BarePlatform : Files,
                      Clock,
                      Audio,
                      Web,
                      PictureCodec,
                      Host,
                      VideoAdverts,
                      SystemBanner,
                      Identity,
                      Facebook,
                      Analytics {
    using Text = std::string_view;

    // The requests below only take a fresh id here and post no answer, so a test that wants an
    // answer posts it itself.
    Completions completions;
    // Four times the default view in each direction. A test may change it before it asks where the
    // pointer is.
    Size display{960, 640};

    // One object plays all eleven services, and each *this converts to the base wanted at that
    // place. The order must follow the members of Platform.
    Platform parts() {
        return {completions, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this, *this};
    }

    // The clock stands still at zero, so nothing in these tests depends on the hour at which they
    // run.
    double unixTime() override { return 0; }
    double localOffset() override { return 0; }
    Size displaySize() override { return display; }

    // An empty optional means there is nothing to read, and the questions about names below all
    // say no to match.
    std::optional<std::string> read(Text, std::size_t) override { return {}; }
    std::optional<std::string> readWritten(Text, std::size_t) override { return {}; }
    FileReading examine(Text, std::size_t) override { return {}; }
    bool exists(Text) override { return false; }
    bool isInstalled(Text) override { return false; }
    bool isWritten(Text) override { return false; }
    bool isOwnName(Text) override { return false; }
    // Writing and renaming report failure, in keeping with a platform that has no files.
    bool write(Text, Text) override { return false; }
    bool rename(Text, Text) override { return false; }
    void remove(Text) override {}
    ChangeOutcome writeTogether(std::span<const FileChange>) override { return {}; }
    void keepChangesTo(std::vector<std::string>) override {}
    // The one outcome that is filled in: recovery counts as decided, though there was nothing to
    // recover.
    ChangeOutcome recover() override { return {.decided = true}; }
    void setChannelCount(int) override {}
    void play(Text, int) override {}
    void playMusic(Text) override {}
    void stopMusic() override {}
    // Gives each request an id of its own, as a real service would, but the request stays open.
    RequestId get(Text, std::size_t) override { return completions.newId(); }
    RequestId post(Text, Text, std::size_t) override { return completions.newId(); }
    RequestId loadPicture(Text, Size) override { return completions.newId(); }
    bool isConnected() override { return false; }
    void poll() override {}
    std::shared_ptr<const Image> decode(Text) override { return {}; }
    std::optional<Size> measure(Text) override { return {}; }
    std::string encodePng(const Image&) override { return {}; }
    std::string system() override { return {}; }
    std::optional<std::string> setting(Text) override { return {}; }
    void log(Text) override {}
    void showMessage(Text) override {}
    RequestId askText(Text, Text) override { return completions.newId(); }
    void openUrl(Text) override {}
    // Several bases have functions called initialize, login, show or post. They differ in their
    // parameters, so each override here meets its own base; a signature shared by two bases would
    // be answered for both by one function.
    void initialize(Text, Text, Text) override {}
    bool isReady() override { return false; }
    void show(Text) override {}
    void enable(Vec2) override {}
    void disable() override {}
    void move(Vec2) override {}
    Size displayedSize() override { return {}; }
    bool isLoggedIn() override { return false; }
    void login() override {}
    void initialize() override {}
    std::string status() override { return {}; }
    void login(std::span<const std::string>, int) override {}
    bool hasPermission(Text) override { return false; }
    std::string accessToken() override { return {}; }
    void post(const FacebookPost&) override {}
    RequestId requestPublishPermissions(std::span<const std::string>) override { return completions.newId(); }
    RequestId graphGet(Text, const Parameters&) override { return completions.newId(); }
    RequestId openFeedDialog(const Parameters&) override { return completions.newId(); }
    void initialize(Text) override {}
    void send(Text) override {}
};

// The constructor of the game adds a room for each of these, with the name as its name. A room of
// any other id has to be added first.
inline constexpr RoomId hall{"hall"};
inline constexpr RoomId cellar{"cellar"};
inline constexpr RoomId attic{"attic"};

// Upper left corners of the pictures in the texture, 16 apart, so a quad's source divided by 16
// gives the number of its picture.
inline constexpr TexturePoint fourFrames[] = {{0, 0}, {16, 0}, {32, 0}, {48, 0}};
// Takes only the first of the four points and so has a single picture. Its origin is the upper
// left corner and its collision box the full 16 by 16.
inline constexpr Sprite spr_still{"still", 16, 16, {}, {0, 0, 16, 16}, {fourFrames, 1}};
inline constexpr Sprite spr_turning{"turning", 16, 16, {}, {0, 0, 16, 16}, fourFrames};

// Has no sprite and serves as a parent: a search for solids finds the walls too.
inline constexpr ObjectType solid{"solid"};
inline constexpr ObjectType wall{"wall", &solid, &spr_still};
// Has no parent, so a search for solids passes over it. It turns by 0.75 of a picture a frame, a
// fraction that shows whether frame numbers are kept unrounded.
inline constexpr ObjectType wheel{"wheel", nullptr, &spr_turning, 0.75};

/// Takes every event. It notes each in the game's trace as "NAME:EVENT", and then does what it was told to.
struct Probe : Instance {
    static const ObjectType type;

    // Stands until addProbe sets another, which is after the create event, so a creation is noted
    // as "new:create".
    std::string name = "new";
    // Reactions by event name exactly as noted, with any suffix: "alarm2" or "web1", not "alarm"
    // or "web". An event without an entry is only noted.
    std::map<std::string, std::function<void()>> on;

    void onCreate(Game& game) override { note(game, "create"); }
    void onDestroy(Game& game) override { note(game, "destroy"); }
    // The body becomes part of the name, so that a test can tell answers apart: body "1" gives
    // "web1", an empty one plain "web".
    void onWeb(Game& game, const WebEvent& event) override { note(game, "web" + event.body); }
    void onAlarm(Game& game, int alarm) override { note(game, "alarm" + std::to_string(alarm)); }
    void onPointerPressed(Game& game) override { note(game, "press"); }
    void onPointerReleased(Game& game) override { note(game, "release"); }
    void onStep(Game& game) override { note(game, "step"); }
    void onDraw(Game& game) override { note(game, "draw"); }
    void onDrawGui(Game& game) override { note(game, "gui"); }

    void note(Game& game, const std::string& event);
};

/// Three empty rooms of 1000 by 1000, seen through a view of 240 by 160. It starts in the hall.
struct Game : Engine {
    // The platform is used by reference and has to outlive the game.
    explicit Game(BarePlatform& outside);

    Probe& addProbe(std::string name);
    /// Runs a frame, and gives what was noted in it of the events whose names hold `event`, between spaces.
    std::string frame(std::string_view event = {});

    // Emptied by frame() but not by runFrame(), so notes made outside a frame, such as a creation,
    // stay until the next call of frame().
    std::vector<std::string> trace;
};

// Made anew for each test, so nothing carries over. The members are built in the order written:
// the game needs the platform, and the world is a reference into the game.
struct EngineTest : testing::Test {
    BarePlatform outside;
    Game game{outside};
    World& world = game.world;
};

}  // namespace omb
