// The list of shared levels, as the download server gives it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace omb {

struct ListOrder {
    std::string_view name;
    /// What the server calls it.
    std::string_view word;
    std::string_view buttonClass;
    std::string_view captionKey;
};

inline constexpr ListOrder listOrders[] = {
    {"MostRecent", "recent", "btn_mostRecent", "levSel1"},
    {"BestOnes", "best", "btn_bestOnes", "levSel2"},
    {"Alphabetical", "alphabetical", "btn_alphabetical", "levSel3"},
    {"Random", "random", "btn_random", "levSel4"},
};

/// What is read of a list answer; a longer one is cut there, and shows the rows that came before the cut.
/// Some 900,000 levels of short names and ids fit, or 28,000 of the longest ids: past any list that a
/// server of shared levels sends whole, and still little memory for the rows that are kept.
inline constexpr std::size_t mostListBytes = 32 << 20;
/// What is read of a list answer in a frame, so that the longest keeps the room speed. Every list of some
/// 14,000 short entries or fewer is read in the frame in which it arrives.
inline constexpr std::size_t listBytesPerFrame = 1 << 19;

/// The rows of a list that can be shown: each has a name and an id that can be asked for.
struct LevelList {
    std::vector<std::string> names;
    std::vector<std::string> ids;
    /// The names again, for a widget that keeps its own: copied as they are read, so that showing a long
    /// list costs no more than a frame of reading it.
    std::vector<std::string> namesToShow;
};

/// Empty for a name that is no order's.
std::string_view orderWord(std::string_view orderName);

/// Reads a list answer a piece at a time. Only what the rows keep is built: an entry that lacks a name or an
/// id, or whose id is longer than `longestId`, is left out.
class LevelListReader {
public:
    /// For an answer of that many bytes.
    explicit LevelListReader(std::size_t answerBytes);
    ~LevelListReader();
    LevelListReader(const LevelListReader&) = delete;
    LevelListReader& operator=(const LevelListReader&) = delete;

    /// Reads on from where the last bytes stopped. False once the answer is known to be no JSON or nested
    /// deeper than any answer that we expect; reading on is then of no use.
    bool read(std::string_view bytes);
    /// Once every byte of the answer has been read. Nothing for an answer that is not JSON, nested too deep,
    /// or no list: an array, or an object with one under "default". Of an answer that was `cut`, the entries
    /// that end before the cut are kept, as long as what comes before it is JSON.
    std::optional<LevelList> finish(bool cut);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The same, in one go.
std::optional<LevelList> decodeLevelList(std::string_view answer, bool cut = false);

/// These replace the list with the rows of the answer, which they take.
void SHARED_levelList_GetLevelNames(LevelList& answer, std::vector<std::string>& list);
void SHARED_levelList_GetLevelURLS(LevelList& answer, std::vector<std::string>& list);

}  // namespace omb
