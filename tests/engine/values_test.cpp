/*
 * Checks the engine's plain values, which need no running game: text, numbers, colours, file
 * names, dates, chance and input. Most tests go through a few chosen cases at the edges of a rule,
 * where a simpler way of doing it would give another answer.
 */
#include "engine/small_game.h"
#include "engine/text.h"

namespace omb {
namespace {

using testing::ElementsAre;

// Each byte that belongs to no valid character counts as one and is replaced by one mark: the last
// three bytes of the fourth text give three, and the encoded surrogate in the fifth does as well.
// Abbreviating keeps the given number of characters and adds the dots on top. A final line break
// opens no further line.
TEST(Text, LengthsAndCutsCountCharactersAndSurviveStrayBytes) {
    EXPECT_EQ(textLength("Größe€"), 6);
    EXPECT_EQ(abbreviate("Größe€", 4), "Größ...");
    EXPECT_EQ(abbreviate("Größe€", 6), "Größe€");
    EXPECT_EQ(textLength("a\xff\xe2\x82"), 4);
    EXPECT_EQ(validUtf8("é\xc3(\xed\xa0\x80"), "é\uFFFD(\uFFFD\uFFFD\uFFFD");
    EXPECT_THAT(splitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
}

// Negative zero loses its sign, and a large whole number is written out without an exponent.
TEST(Text, AWholeNumberHasNoDecimalsAndAnyOtherTwo) {
    const std::pair<double, std::string_view> cases[] = {{-0.0, "0"},
                                                         {-7, "-7"},
                                                         {1e15, "1000000000000000"},
                                                         {2.5, "2.50"},
                                                         {1772355600.126, "1772355600.13"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
}

// Blanks and line ends around a number are allowed, but the rest must be a number to its last
// character. The last case is refused because it overflows a double.
TEST(Text, OnlyAFiniteNumberIsRead) {
    EXPECT_EQ(parseNumber(" -12.5\r\n"), -12.5);
    for (const char* text : {"", " ", "12 coins", "1,5", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

// 64 * 65536 + 160 * 256 + 255 = 4235519. Mixing works on each channel: a quarter of the way from
// 200 to 0 is 150.
TEST(Colours, BlueIsTheHighByte) {
    EXPECT_EQ(rgb(255, 160, 64), 4235519);
    EXPECT_EQ(mixColors(rgb(200, 0, 100), rgb(0, 100, 100), 0.25), rgb(150, 25, 100));
}

TEST(FileNames, NoNameLeadsOutOfItsFolder) {
    using namespace std::string_view_literals;
    for (const auto name : {"a.map"sv, "levels/a..b.map"sv, ".hidden"sv})
        EXPECT_TRUE(isContainedName(name)) << name;
    // The literals are string views so that the zero byte in the last name counts; a plain C
    // string would end there and pass as "a".
    for (const auto name : {""sv, "/etc/a"sv, "../a"sv, "a/../../b"sv, "a/"sv, "."sv, "..\\a"sv, "a\0b"sv})
        EXPECT_FALSE(isContainedName(name)) << name;
}

// Starts 100 seconds before midnight on the last day of a leap year, so the 180 seconds end in the
// next year. A sixtieth of a minute has no exact binary form, and the small errors of 180
// additions must not show.
TEST(DateTimes, TwoWaysToOneMomentAgreeAndLeapDaysCount) {
    const DateTime start = DateTime::fromCalendar(2028, 12, 31, 86'400 - 100);
    DateTime later = start;
    for (int second = 0; second < 180; ++second) later = later.plusMinutes(1.0 / 60);
    EXPECT_EQ(later, start.plusMinutes(3));
    EXPECT_EQ(secondsBetween(later, start), 180);
    EXPECT_EQ(start.dayOfYear(), 366);
    EXPECT_EQ(later.dayOfYear(), 1);
}

// Recorded runs and the save files both rest on these very draws.
TEST(Chance, ASeedAlwaysGivesTheSameDrawsAndReachesBothEnds) {
    // Another generator, or another way of bringing a draw into its range, changes these two
    // values.
    Random random;
    random.seed(0);
    EXPECT_EQ(random.whole(0, 0xffff), 0xe220);
    EXPECT_EQ(random.whole(0, 0xffff), 0x6e78);

    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.whole(-1, 1)];
    EXPECT_EQ(counts.size(), 3);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

// No release is sent for the button, so unplugging itself has to let go. Within the dead zone of
// 0.25 an axis reads 0; beyond it the value comes through unscaled.
TEST(Gamepad, PullingItOutLetsGoOfEverything) {
    Input input;
    input.setPadConnected(true);
    input.setDeadZone(0.25);
    input.set(PadButton::face1, true);
    input.setAxis(PadAxis::leftX, -0.5);
    input.setAxis(PadAxis::leftY, 0.2);
    input.beginFrame();
    EXPECT_EQ(input.axis(PadAxis::leftX), -0.5);
    EXPECT_EQ(input.axis(PadAxis::leftY), 0);

    input.setPadConnected(false);
    input.beginFrame();
    EXPECT_FALSE(input.held(PadButton::face1));
    EXPECT_EQ(input.axis(PadAxis::leftX), 0);
}

}  // namespace
}  // namespace omb
