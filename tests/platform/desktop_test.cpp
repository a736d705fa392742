// The whole loop, with SDL's own events, on a display that shows nothing.
#include "platform/desktop.h"

#include <functional>

#include "engine/engine.h"
#include "platform/fixtures.h"
#include "platform/frame_pacer.h"
#include "platform/sdl.h"
#include "platform/sdl_codec.h"

namespace omb {

/// Runs one step of a script in each frame, and quits after the last.
struct Game : Engine {
    explicit Game(const Platform& outside) : Engine(*this, outside) {}

    std::deque<std::function<void()>> script;
    std::vector<DialogEvent> answers;
};

namespace {

// Works off `Game::script` from inside the game loop. Events that a step pushes wait in SDL's
// queue until the desktop next polls it, so their effect is checked in the following step, not in
// the same one.
struct ScriptRunner : Instance {
    static const ObjectType type;

    void onDialog(Game& game, const DialogEvent& event) override { game.answers.push_back(event); }
    void onStep(Game& game) override {
        if (game.script.empty()) return game.quit();
        // The step is removed after it has run, as popping it first would destroy the function
        // while it executes. A script that is cut short therefore still holds just the steps that
        // were not reached.
        game.script.front()();
        game.script.pop_front();
    }
};

const ObjectType ScriptRunner::type = defineType<ScriptRunner>("ScriptRunner");

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void key(SDL_Keycode code, bool down) {
    push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = code}}});
}

void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
}

// The order of the members matters: the variables must be set before `desktop` starts SDL,
// `folder` must exist when `withAtlas` writes into it, and `game` takes its platform from
// `desktop`. They are destroyed in reverse, so the game goes first.
struct OnTheDesktop : testing::Test {
    ScratchFolder folder;
    ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
    ScopedVariable unfocusedPad{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"};
    Desktop desktop{{folder.path()}, withAtlas(), blockFont};
    Game game{desktop.platform()};
    const Input& input = game.input;

    std::filesystem::path withAtlas() const {
        folder.put("atlas.png",
                   SdlCodec{}.encodePng(*paint({16, 16}, [](int, int) { return colors::white; })));
        return folder.path();
    }

    void play(std::deque<std::function<void()>> script) {
        game.script = std::move(script);
        game.addRoom({.name = "room", .populate = [](Game& g) { g.world.create<ScriptRunner>(); }});
        game.goTo({"room"});
        game.enterRequestedRoom();
        // Returns when the loop ends, so the steps may capture the locals of a test by reference.
        desktop.run(game);
    }
};

TEST_F(OnTheDesktop, TwoFingersKeepTheirTouchPointsAndAThirdIsIgnored) {
    play({[] {
              finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
              finger(SDL_FINGERDOWN, 8, 0.75F, 0.5F);
              finger(SDL_FINGERDOWN, 9, 0, 0);
          },
          [&] {
              EXPECT_TRUE(input.pressed(Pointer::first) && input.pressed(Pointer::second));
              // Finger positions are fractions of the window: 0.25 and 0.5 come out as 240 and
              // 320, which makes it 960 by 640 game units.
              EXPECT_EQ(input.position(Pointer::first), (Vec2{240, 320}));
              finger(SDL_FINGERUP, 7, 0.25F, 0.5F);
              finger(SDL_FINGERMOTION, 8, 0.5F, 0.25F);
              finger(SDL_FINGERUP, 9, 0, 0);
          },
          [&] {
              // The finger that stays down remains `second`; it does not move up when the first
              // one is lifted.
              EXPECT_FALSE(input.held(Pointer::first));
              EXPECT_TRUE(input.held(Pointer::second));
              EXPECT_EQ(input.position(Pointer::second), (Vec2{480, 160}));
          }});
}

TEST_F(OnTheDesktop, AGamepadComesIsHeardAndLetsGoWhenPulledOut) {
    int device = -1;
    play({[&] {
              EXPECT_FALSE(input.padConnected());
              device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
          },
          [&] {
              EXPECT_TRUE(input.padConnected());
              // SDL finds a joystick by its instance id only once it has been opened, so this
              // relies on the desktop having opened the pad between the two steps.
              SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
              SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
              SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
          },
          [&] {
              EXPECT_TRUE(input.pressed(PadButton::face2));
              EXPECT_EQ(input.axis(PadAxis::leftY), -1);
              SDL_JoystickDetachVirtual(device);
          },
          [&] {
              EXPECT_FALSE(input.padConnected() || input.held(PadButton::face2));
              EXPECT_EQ(input.axis(PadAxis::leftY), 0);
          }});
}

TEST_F(OnTheDesktop, TheGameRunsOnUnderADialogButHearsNothingAndKeepsNoKey) {
    play({[] { key(SDLK_LEFT, true); },
          [&] {
              EXPECT_TRUE(input.held(Key::left));
              game.platform.host.askText("Name:", "ab");
              key(SDLK_LEFT, false);
              // The text offered is "ab" and the answer expected is "x", not "ax", so one
              // backspace has to clear the offered text as a whole.
              key(SDLK_BACKSPACE, true);
              push({.text = {.type = SDL_TEXTINPUT, .text = {'x'}}});
          },
          [&] {
              EXPECT_FALSE(input.held(Key::left) || input.held(Key::backspace));
              key(SDLK_RETURN, true);
          },
          [&] { EXPECT_FALSE(input.held(Key::enter)); }});
    ASSERT_EQ(game.answers.size(), 1U);
    EXPECT_EQ(game.answers[0].text, "x");
}

TEST_F(OnTheDesktop, NoFrameRunsUnderTheAdvertCardAndNoKeySkipsIt) {
    std::chrono::steady_clock::time_point shown;
    play({[&] {
              shown = std::chrono::steady_clock::now();
              game.platform.videoAdverts.show("zone");
              key(SDLK_ESCAPE, true);
          },
          [&] {
              EXPECT_GT(std::chrono::steady_clock::now() - shown, std::chrono::milliseconds{2800});
              EXPECT_FALSE(input.held(Key::escape));
          }});
}

TEST_F(OnTheDesktop, AMessageHoldsTheGameUntilItIsClosedOrTheWindowIs) {
    const SdlPart timers{SDL_INIT_TIMER};
    play({[&] {
              game.platform.host.showMessage("One");
              // This key is pushed after `showMessage` has returned, so the message has to hold
              // back the next frame and not the call, which would otherwise wait for a key that
              // never comes.
              key(SDLK_RETURN, true);
          },
          [&] {
              game.platform.host.showMessage("Two");
              // The quit event must arrive while the message is up, hence the delay. The callback
              // returns 0, which tells SDL not to repeat the timer.
              SDL_AddTimer(
                  200, [](Uint32, void*) { return push({.type = SDL_QUIT}), 0U; }, nullptr);
          },
          [] {}});
    // The empty third step is left over: closing the window ended the loop from within the
    // message, without one more frame.
    EXPECT_EQ(game.script.size(), 1U);
}

TEST(Pacing, ThirtyFramesASecondWithoutDriftAndOnlyAFewAfterAHoldUp) {
    using namespace std::chrono_literals;
    FramePacer::Time now;
    FramePacer pacer{now};
    int frames = 0;
    // With the first frame due at 0, the 300th is due at 299/30 s, about 9967 ms. The last time
    // polled is 9989 ms, a multiple of 7, which is still short of the 301st at 10000 ms.
    for (; now < FramePacer::Time{10s - 10ms}; now += 7ms) frames += pacer.takeDueFrames(now);
    EXPECT_EQ(frames, 300);

    now += 1h;
    EXPECT_EQ(pacer.takeDueFrames(now), FramePacer::mostAtOnce);
    // The frames missed beyond `mostAtOnce` are forgotten, not owed, so the same moment yields no
    // more.
    EXPECT_EQ(pacer.takeDueFrames(now), 0);
    EXPECT_LE(pacer.nextFrame() - now, FramePacer::step);
}

}  // namespace
}  // namespace omb
