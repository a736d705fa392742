/*
 * Drives text dialogs through the overlay queue with typed text, keys, pad buttons and pointer
 * drags, and reads each result from the completions. The helpers follow each change of a control
 * with an update, so a press and its release are seen one after the other. A separate test checks
 * line wrapping without any dialog.
 */
#include "platform/fixtures.h"
#include "platform/overlays/message_box.h"
#include "platform/overlays/overlay_queue.h"
#include "platform/overlays/text_dialog.h"

namespace omb {
namespace {

struct Dialog : testing::Test {
    /// Twice the overlays' area, with a band of 60 at either side.
    static constexpr Size display{600, 320};

    Completions completions;
    OverlayQueue overlays;

    void ask(RequestId id, std::string_view defaultText) {
        overlays.open(std::make_unique<TextDialog>(blockFont, completions, id, "Level name:", defaultText));
    }
    void press(auto... controls) {
        for (const auto control : {controls...}) {
            for (const bool down : {true, false}) {
                overlays.input().set(control, down);
                overlays.update(display);
            }
        }
    }
    void drag(Vec2 from, Vec2 to) {
        for (const auto& [place, down] : {std::pair{from, true}, {to, false}}) {
            // Turns a place in the 240 by 160 overlay area into display pixels: (45, 62) becomes
            // (150, 124).
            overlays.input().move(Pointer::first, place * 2 + Vec2{60, 0});
            overlays.input().set(Pointer::first, down);
            overlays.update(display);
        }
    }
    std::string answer() {
        if (completions.count() != 1) return "no single answer";
        const auto event = std::get<DialogEvent>(completions.take());
        return std::to_string(event.id) + (event.confirmed ? " confirmed " + event.text : " cancelled");
    }
};

TEST_F(Dialog, TypingEditsByCharactersAndEachDialogWaitsItsTurn) {
    ask(1, "Café");
    ask(2, "");
    ask(3, "Café");
    ask(4, "Café");
    // The first letter replaces the suggested text and is erased again. Two backspaces then cut
    // the typed Café to Ca, taking é as one character although it has two bytes in UTF-8, and # is
    // left out, which gives Cave 1.
    overlays.type("x\bCafé\b\bve #1");
    press(Key::enter);
    EXPECT_EQ(answer(), "1 confirmed Cave 1");
    overlays.type("\b\bx");
    press(Key::escape);
    EXPECT_EQ(answer(), "2 cancelled");
    press(Key::enter);
    EXPECT_EQ(answer(), "3 confirmed Café");
    // A backspace before any typing clears the whole suggestion, so the answer is empty and not
    // Caf.
    overlays.type("\b");
    press(Key::enter);
    EXPECT_EQ(answer(), "4 confirmed ");
    EXPECT_FALSE(overlays.isOpen());
}

TEST_F(Dialog, TheGamepadAloneCanWriteAName) {
    using enum PadButton;
    ask(1, "");
    // Five presses of face1 leave three letters: face3 erases the second o, and the press on the
    // lower row writes nothing but makes the next letter a capital.
    press(left, up, face1, right, down, face1, face1, face3);
    press(down, down, face1, up, up, up, face1, start);
    EXPECT_EQ(answer(), "1 confirmed aoB");
}

TEST_F(Dialog, OnlyAClickThatBeginsAndEndsOnAButtonWorksIt) {
    constexpr Vec2 letterB{45, 62};
    constexpr Vec2 ok{155, 138};
    ask(1, "");
    drag(letterB, letterB);
    // Pressed on the letter and released on the other button, this works neither: the dialog stays
    // open and the answer holds one b.
    drag(letterB, ok);
    EXPECT_TRUE(overlays.isOpen());
    drag(ok, ok);
    EXPECT_EQ(answer(), "1 confirmed b");
}

TEST(Wrapping, BreaksAtSpacesAndInsideWordsThatAreTooLong) {
    // A width of 25 takes five characters of this font, é counting as one, and # marks a line
    // break. At most three lines are kept, so the last case loses its 4.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab cd ef", "ab cd#ef"},
        {"a##b", "a##b"},
        {"ééééééé b", "ééééé#éé b"},
        {"1#2#3#4", "1#2#3"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrapToWidth(blockFont, text, 25, 3), wrapped);
}

}  // namespace
}  // namespace omb
