/*
 * Runs a fixed list of well-formed and malformed JSON texts through `JsonStream` and through
 * nlohmann::json, and requires the same verdict from both. For the texts that are accepted it also
 * requires the same strings, keys included. Each text is fed whole, byte by byte and in threes, so
 * the stream has to carry its state from one `read` to the next. The library's answer is worked
 * out at run time, so the list holds no expected results of its own.
 */
#include "core/json_stream.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace omb {
namespace {

/// Keeps the texts that it is given, as they came.
struct Texts : JsonEvents {
    std::vector<std::string> texts;

    bool startObject() override { return true; }
    bool endObject() override { return true; }
    bool startArray() override { return true; }
    bool endArray() override { return true; }
    bool key(std::string& text) override { return keep(text); }
    bool string(std::string& text) override { return keep(text); }
    bool scalar() override { return true; }

    // The text is copied, so the record doesn't depend on what becomes of the caller's string
    // afterwards.
    bool keep(const std::string& text) {
        texts.push_back(text);
        return true;
    }
};

/// Whether the text reads as whole JSON, and the texts in it, when it comes in pieces of that many bytes.
std::pair<bool, std::vector<std::string>> readInPieces(std::string_view text, std::size_t piece) {
    Texts texts;
    JsonStream stream{texts};
    // `substr` clamps the last piece to what is left. The result of `read` is dropped, so a
    // refusal halfway has to show in `end()` as well. An empty text causes no `read`, and `end()`
    // alone decides.
    for (std::size_t at = 0; at < text.size(); at += piece) stream.read(text.substr(at, piece));
    return {stream.end(), texts.texts};
}

/// The texts of a JSON value, as our JSON library reads them.
void collectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    if (!value.is_structured()) return;
    for (const auto& [key, member] : value.items()) {
        // For an array, `items()` gives the indices as keys, and these are no texts of the
        // document: `{"a":["b"]}` yields "a" and "b", but not "0".
        if (value.is_object()) texts.push_back(key);
        collectTexts(member, texts);
    }
}

TEST(JsonStream, TakesWhatTheJsonLibraryTakesHoweverTheTextIsCut) {
    std::string longestDouble =
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466";
    // The zeros bring the number to 309 digits, about 1.797e308. It lies a little above the
    // largest double but still rounds to it, whereas one more digit at the end makes it ten times
    // as large and out of range.
    longestDouble += std::string(309 - longestDouble.size(), '0');
    const std::string texts[] = {
        R"({"n":"a\"\\\/\b\f\n\r\t","url":"\u00e9\u20AC\ud83d\ude00"})",
        "\xEF\xBB\xBF [1, -0, 0.5, -2.5e+3, 1E-400, true, false, null, {}, []] ",
        R"(["é€😀", "\u0000"])",
        "[1.7976931348623157e308, -1.7976931348623158e308, 0.1e309]",
        longestDouble,
        "[1e309]",
        "[-1.7976931348623159e308]",
        longestDouble + "1",
        "[01]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[1e]",
        "[-]",
        "[tru]",
        "[nul1]",
        "[1,]",
        R"({"a":1,})",
        R"({"a" 1})",
        "[1] [2]",
        "[1]]",
        "{]",
        "\xEF\xBB[]",
        "[] \xEF\xBB\xBF",
        "[\"\\ud83d\"]",
        "[\"\\ude00\"]",
        "[\"\\ud83dx\"]",
        "[\"\\u12g4\"]",
        "[\"\\x\"]",
        "[\"\x01\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xE0\x9F\xBF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xF5\x80\x80\x80\"]",
        "[\"\xC3\"]",
        "\"\xC3\xA9\x7F\"",
        "",
        " ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // `accept` comes first because `parse` throws on a text that it refuses.
        const bool taken = nlohmann::json::accept(text);
        std::vector<std::string> expected;
        if (taken) collectTexts(nlohmann::json::parse(text), expected);
        // One more than the size gives the text in a single piece. Pieces of one byte cut through
        // every escape and multi-byte character, and pieces of three cut at other places.
        for (const std::size_t piece : {text.size() + 1, std::size_t{1}, std::size_t{3}}) {
            const auto [read, found] = readInPieces(text, piece);
            EXPECT_EQ(read, taken) << piece;
            if (taken) {
                // The library goes through an object in the order of its sorted keys and the
                // stream in the order of the text, so order is left out while repeats still count.
                // For a refused text nothing is compared, as the stream may have handed out
                // strings before it met the error.
                EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected)) << piece;
            }
        }
    }
}

}  // namespace
}  // namespace omb
