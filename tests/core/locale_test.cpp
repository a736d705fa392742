/*
 * Checks the texts, fonts and pictures of the languages against one another and against the room
 * they have on the screen. Small made-up inputs pin down how lines are wrapped and how a text file
 * is read. The other tests walk the game's own data, so a missing text, letter or picture, or a
 * text that is too long, fails here with its language and key. The box for a refused start is
 * built straight from the files and the system's language.
 */
#include "core/locale.h"

#include <gmock/gmock.h>

#include "core/refusal_box.h"
#include "core/util.h"
#include "engine/text.h"
#include "support/player.h"

namespace omb {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The language must be set before the list is loaded, since loading goes by it. The list is
// returned as a copy, so one language's texts outlive the loading of the next.
auto textsIn(Game& game, std::string_view language) {
    game.globals.locale_language = language;
    LOCALE_stringList_initialize(game);
    return game.globals.locale_textList;
}

TEST(WordWrap, BreaksBetweenWordsAndCountsCharacters) {
    // The space after a word counts towards the limit: "aaaa " and "bbbbb " would make 11, so the
    // line breaks, while "éééé " and "öööö " make exactly 10 characters, though more bytes. A word
    // longer than the limit isn't cut and gets a break before it, even at the start.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"aaaaaa bbbbbb cc dd", "aaaaaa #bbbbbb cc #dd "},
        {"aaaa bbbbb", "aaaa #bbbbb "},
        {"éééé öööö", "éééé öööö "},
        {"aaaaaaaaaaaa b", "#aaaaaaaaaaaa #b "},
        {"a  b ", "a  b  "},
        {"aaaa#bbb cc", "aaaa# bbb #cc "},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(UTIL_stringMultilineFormat(text, 10), wrapped);
}

TEST(Locale, TheLineAfterAKeyIsItsTextWhateverItHolds) {
    Player player;
    // `#A,` takes the next line with its spaces but without the carriage return, and its second
    // entry changes nothing. The line after `#B,` is its text though it looks like a key, so no C
    // comes out. `#D,x,` loses its first comma and, as the last line, has an empty text.
    player.files.written["locale_FR.hrl"] =
        "a note\n#A,\r\n one#two \r\n#B,\n#C,\nignored\n#A,\nagain\n#D,x,";
    EXPECT_THAT(textsIn(player.game(), "FR"),
                ElementsAre(Pair("A", " one#two "), Pair("B", "#C,"), Pair("Dx,", "")));
    // A code without a text comes back as it is.
    EXPECT_EQ(LOCALE_getStringByCode(player.game(), "Text1"), "Text1");
    // A language without texts empties the list and doesn't leave the French one in place.
    EXPECT_TRUE(textsIn(player.game(), "IT").empty());
}

TEST(Locale, EveryLanguageHasEveryTextInLettersThatBothFontsHave) {
    Player player;
    const auto english = textsIn(player.game(), "EN");
    ASSERT_FALSE(english.empty());
    for (const std::string_view language : languages) {
        const auto texts = textsIn(player.game(), language);
        // The same number of texts, with every key known in English, means that the two sets of
        // keys are equal.
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : texts) {
            EXPECT_TRUE(english.contains(key) && !text.empty()) << language << ' ' << key;
            for (std::string_view rest = text; !rest.empty();) {
                // Takes the letter off the front of `rest`, which ends the loop and lets the
                // message show what follows the letter.
                const char32_t letter = takeCharacter(rest);
                for (const Font* font : {&font_default, &font_mini}) {
                    // '#' is the line break of the texts, so it needs no glyph.
                    EXPECT_TRUE(letter == U'#' || std::ranges::count(font->glyphs, letter, &Glyph::character))
                        << language << ' ' << key << " before \"" << rest << "\" in " << font->name;
                }
            }
        }
    }
}

// Players name their levels in their own languages.
TEST(Locale, BothFontsHaveEveryLetterOfTheWesternEuropeanAlphabets) {
    // These three lie below the range of the loop and are added by hand. With the 62 letters from
    // À to ÿ they make 65 for each font.
    std::u32string letters = U"ªµº";
    for (char32_t letter = U'À'; letter <= U'ÿ'; ++letter) {
        if (letter != U'×' && letter != U'÷') letters += letter;
    }
    for (const Font* font : {&font_default, &font_mini}) {
        for (const char32_t letter : letters) {
            // Exactly one, so a glyph that is listed twice fails as well.
            EXPECT_EQ(std::ranges::count(font->glyphs, letter, &Glyph::character), 1)
                << font->name << " U+" << std::hex << static_cast<std::uint32_t>(letter);
        }
    }
}

TEST(Locale, ARefusedStartSpeaksTheLanguageOfTheMainSaveOrElseTheSystemsAndNamesTheFolderPlainly) {
    const FolderRefused inUse{FolderRefused::Cause::inUse};
    const FolderRefused unreadable{FolderRefused::Cause::unreadable, "vAd.json", "Permission denied"};
    const struct {
        const char* what;
        // Empty for no main save at all, "broken" for one that is cut short, otherwise the
        // language stored in it.
        std::optional<std::string> saved;
        const char* system;
        const FolderRefused& refusal;
        const char* says;
    } cases[] = {
        {"a Spanish save", "ES", "DE", inUse, "Otra partida"},
        {"a French save", "FR", "", unreadable, "Une sauvegarde"},
        {"no save on a German system", std::nullopt, "DE", unreadable, "Ein Spielstand"},
        {"a damaged save on a French system", "broken", "FR", inUse, "Une autre partie"},
        {"no save on a system in another language", std::nullopt, "IT", inUse, "Another game"},
    };
    for (const auto& [what, saved, system, refusal, says] : cases) {
        SCOPED_TRACE(what);
        Player player{saved && *saved != "broken" ? Save{.language = *saved} : Save{}};
        if (!saved) player.files.written.erase("iniFile.json");
        // Without its last byte the save no longer decodes, so the system's language has to be
        // used.
        if (saved == "broken") player.files.written["iniFile.json"].pop_back();
        // Taken after the damage is done, so the comparison at the end shows that building the box
        // writes, moves and repairs nothing.
        const auto before = player.files.written;
        // The folder is passed with a trailing "/.", which must not appear in the box.
        const std::string box =
            refusalBox(player.files, refusal, "/home/knight/.local/share/ombrevale/.", system);
        EXPECT_THAT(box, testing::StartsWith(says));
        const std::string file = refusal.file.empty() ? "" : "/" + refusal.file;
        EXPECT_THAT(box, testing::HasSubstr("\n\n/home/knight/.local/share/ombrevale" + file));
        EXPECT_THAT(box, testing::Not(testing::HasSubstr("ombrevale/.")));
        // The system's box breaks no line, and would cut a long one.
        const std::string words = box.substr(0, box.find("\n\n"));
        for (const std::string_view line : split(words, '\n')) EXPECT_LE(textLength(line), 64U) << line;
        EXPECT_EQ(player.files.written, before);
    }
}

TEST(Locale, EveryPictureWithWordsExistsInEveryLanguage) {
    Player player;
    for (const Sprite* picture : allSprites()) {
        if (!picture->name.ends_with("_EN")) continue;
        for (const std::string_view language : languages) {
            player.globals().locale_language = language;
            // Dropping the three characters of "_EN" leaves the name that is looked up in each
            // language.
            EXPECT_TRUE(
                LOCALE_getSpriteByName(player.game(), picture->name.substr(0, picture->name.size() - 3)))
                << picture->name << " in " << language;
        }
    }
}

TEST(Locale, EveryPopupTextFitsItsFrame) {
    // Inside the frame's border, between its medallion and its buttons.
    constexpr Size room{222, 72};
    constexpr std::string_view others[] = {"Text1", "Text7", "Text12", "Text13", "Text14", "Gacha1"};
    Player player;
    for (const std::string_view language : languages) {
        for (const auto& [key, text] : textsIn(player.game(), language)) {
            // Other texts are shown elsewhere and needn't fit the frame of a popup.
            if (!key.starts_with("error") && !key.starts_with("edit") && !std::ranges::count(others, key))
                continue;
            const std::string wrapped =
                UTIL_stringMultilineFormat(text, player.globals().game_popupMaxCharsPerLine);
            EXPECT_LE(textWidth(font_default, wrapped), room.width) << language << ' ' << key;
            // Every '#' starts a new line, so a text with two of them is three lines high.
            EXPECT_LE(std::ssize(split(wrapped, '#')) * font_default.lineHeight, room.height)
                << language << ' ' << key;
        }
    }
}

}  // namespace
}  // namespace omb
