// What the fuzz targets feed to the game. Each entry takes any bytes whatever, as the game might get them
// from outside, and returns normally unless the game fails on them. libFuzzer's main and the replay test call
// the same functions.
#pragma once

#include <string_view>

namespace omb::fuzz {

/// A map, test-played for a few seconds with the arrows pressed now and then, and taken back to the editor.
void playMap(std::string_view input);
/// The input as a save file, and then as the entries inside one: both saves are made of them, and the game is
/// started on those and shown a few screens.
void loadSaves(std::string_view input);
/// The input as the French texts, which the game then shows on a few screens.
void loadLocale(std::string_view input);
/// A rich text drawn by the wrapping label in the game's two fonts, and the same text wrapped as a popup
/// wraps it. The first byte picks the width and the alignment.
void drawRichText(std::string_view input);
/// Answers every request of a visit to the online screens with the next piece of the input, the pieces
/// being parted by `answerBreak`. One piece is a list file for the loaders.
void answerRequests(std::string_view input);

inline constexpr char answerBreak = '\x1e';

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
};

inline constexpr Target targets[] = {
    {"maps", playMap},           {"saves", loadSaves},        {"locale", loadLocale},
    {"rich_text", drawRichText}, {"answers", answerRequests},
};

}  // namespace omb::fuzz
