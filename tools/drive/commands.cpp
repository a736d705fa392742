/*
 * Carries out one line of text as a command and answers in JSON. `Commands::answer` wraps the line
 * in `Words`, and `carryOut` finds the command by its first word, checks the number of words where
 * that is fixed, and runs a function that reads its own arguments. Those functions act on the
 * harness's game and machine. They report failure by throwing, which `answer` turns into an
 * "error" object; a command with nothing to tell answers `null`.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>

#include "drive/control_names.h"
#include "drive/inspection.h"
#include "platform/disk_files.h"

namespace omb {
namespace {

using nlohmann::json;

// `strokeNames` has to keep this order, because `named` turns a position in the list into the
// enumerator with that value.
enum class Stroke { down, up, move };
constexpr std::string_view strokeNames[] = {"down", "up", "move"};

template <class Enum>
std::optional<Enum> named(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional{static_cast<Enum>(found - names.begin())};
}

/// The words of a command, taken one after another.
class Words {
public:
    // With the trailing blanks gone, `left_` is empty exactly when no word is left. For a line of
    // blanks alone, `npos + 1` wraps to 0 and leaves nothing.
    explicit Words(std::string_view line) : left_(line.substr(0, line.find_last_not_of(blanks) + 1)) {}

    // Skips the blanks before the next word but takes nothing, so calling it again gives the same
    // text. Blanks within the text stay, as paths and JSON need.
    std::string_view rest() {
        left_.remove_prefix(std::min(left_.find_first_not_of(blanks), left_.size()));
        if (left_.empty()) throw std::runtime_error("the command ends too soon");
        return left_;
    }
    std::string_view word() {
        const std::string_view first = rest().substr(0, rest().find_first_of(blanks));
        left_.remove_prefix(first.size());
        return first;
    }
    template <class Number>
    Number number() {
        const std::string_view text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole word must be the number. The last test matters for doubles, since `from_chars`
        // also reads "inf" and "nan".
        if (error != std::errc{} || end != text.end() || !std::isfinite(value)) refuse(text);
        return value;
    }
    template <class Enum>
    Enum oneOf(std::span<const std::string_view> names) {
        const std::string_view text = word();
        if (const auto value = named<Enum>(names, text)) return *value;
        refuse(text);
    }

    // Counts on a copy, so the command can still read its words afterwards. Too few words throw as
    // well, from `word`: after the name, `step 5 6` is refused for the "6" and a bare `step` for
    // ending too soon.
    void refuseBeyond(int count) const {
        Words ahead = *this;
        for (; count > 0; --count) ahead.word();
        if (!ahead.left_.empty()) refuse(ahead.rest());
    }
    [[noreturn]] static void refuse(std::string_view text) {
        throw std::runtime_error(fmt::format("\"{}\" makes no sense here", text));
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    std::string_view left_;
};

json step(Commands& tool, Words& words) {
    const int frames = words.number<int>();
    if (frames < 0) Words::refuse(std::to_string(frames));
    tool.harness.step(frames);
    return {{"room", tool.harness.game().room().name}, {"running", tool.harness.game().running()}};
}

json key(Commands& tool, Words& words) {
    const auto which = words.oneOf<Key>(keyNames);
    // Only the first two strokes are offered, so `key left move` is refused.
    tool.harness.game().input.set(which,
                                  words.oneOf<Stroke>(std::span{strokeNames}.first(2)) == Stroke::down);
    return {};
}

json touch(Commands& tool, Words& words) {
    Input& input = tool.harness.game().input;
    const auto pointer = words.oneOf<Pointer>(pointerNames);
    const auto stroke = words.oneOf<Stroke>(strokeNames);
    // Braces evaluate from left to right, so x is read before y. The pointer moves before it is
    // pressed or let go, which puts the stroke at the new place.
    input.move(pointer, {words.number<double>(), words.number<double>()});
    if (stroke != Stroke::move) input.set(pointer, stroke == Stroke::down);
    return {};
}

json pad(Commands& tool, Words& words) {
    Input& input = tool.harness.game().input;
    const std::string_view name = words.word();
    const auto axis = named<PadAxis>(padAxisNames, name);
    const auto button = named<PadButton>(padButtonNames, name);
    // Read before the name is judged, so a malformed number is reported ahead of an unknown
    // control.
    const auto value = words.number<double>();
    if (!axis && !button) Words::refuse(name);
    if (!input.padConnected()) throw std::runtime_error("no gamepad is connected");
    if (axis) input.setAxis(*axis, std::clamp(value, -1.0, 1.0));
    if (button) input.set(*button, value != 0);
    return {};
}

json dialog(Commands& tool, Words& words) {
    // Takes a JSON string as the answer and `null` to cancel. Any other JSON makes `get` throw.
    const json text = json::parse(words.rest());
    if (!tool.harness.machine.answerDialog(text.is_null() ? std::nullopt
                                                          : std::optional{text.get<std::string>()})) {
        throw std::runtime_error("no dialog is open");
    }
    return {};
}

json web(Commands& tool, Words& /*words*/) {
    tool.harness.waitForWeb();
    return {};
}

json clock(Commands& tool, Words& words) {
    tool.harness.machine.passTime(words.number<double>());
    return {};
}

json seed(Commands& tool, Words& words) {
    // An unsigned number cannot be read with a minus sign, and a signed one stops at half the
    // range. Choosing by the sign accepts everything from -2^63 to 2^64 - 1.
    const bool negative = words.rest().starts_with('-');
    tool.harness.game().random.seed(negative ? words.number<std::int64_t>() : words.number<std::uint64_t>());
    return {};
}

json get(Commands& tool, Words& words) {
    return getGlobal(tool.harness.globals(), words.word());
}

json set(Commands& tool, Words& words) {
    const std::string_view name = words.word();
    setGlobal(tool.harness.globals(), name, json::parse(words.rest()));
    return {};
}

json goTo(Commands& tool, Words& words) {
    tool.harness.enter(RoomId{words.word()});
    return {};
}

json level(Commands& tool, Words& words) {
    const std::string name{words.rest()};
    // Digits alone mean a built-in level, so `level 7` never looks for a file called "7". Other
    // names are tried with `readFile` first and then among the game's own files. `rest` has not
    // taken the word, so `number` can still read it.
    if (name.find_first_not_of("0123456789") == std::string::npos) {
        tool.harness.enterLevel(words.number<int>());
    } else if (const auto text = readFile(name, FileBound::map)) {
        tool.harness.enterTestPlay(*text);
    } else if (const auto map = tool.harness.game().platform.files.read(name, FileBound::map)) {
        tool.harness.enterTestPlay(*map);
    } else {
        throw std::runtime_error("cannot read " + name);
    }
    return {};
}

json list(Commands& tool, Words& words) {
    return listInstances(tool.harness.game(), words.word());
}

json log(Commands& tool, Words& /*words*/) {
    json entries = json::array();
    // The exchange leaves the journal empty, so each entry is reported once.
    for (const LogEntry& entry : std::exchange(tool.harness.machine.journal, {})) {
        entries.push_back({{"kind", entry.kind}, {"text", entry.text}});
    }
    return entries;
}

json shot(Commands& tool, Words& words) {
    const std::string path{words.rest()};
    Machine& machine = tool.harness.machine;
    const std::string png =
        machine.codec.encodePng(tool.camera.take(tool.harness.game().canvas.list(), machine.display));
    // Tested first, so that a failed encoding does not create or empty the file. The flush brings
    // write errors out before the stream is judged.
    if (png.empty() || !(std::ofstream{path, std::ios::binary} << png << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
    return {};
}

struct Command {
    std::string_view name;
    json (*run)(Commands&, Words&);
    /// How many words follow the name; nothing for a command that takes the rest of its line.
    std::optional<int> length;
};

// A row with no number is a command that reads `rest`, where blanks may belong to the argument.
constexpr Command commands[] = {
    {"step", step, 1}, {"key", key, 2},     {"touch", touch, 4}, {"pad", pad, 2}, {"dialog", dialog},
    {"web", web, 0},   {"clock", clock, 1}, {"seed", seed, 1},   {"get", get, 1}, {"set", set},
    {"goto", goTo, 1}, {"level", level},    {"list", list, 1},   {"log", log, 0}, {"shot", shot},
};

json carryOut(Commands& tool, Words words) {
    const std::string_view name = words.word();
    for (const Command& command : commands) {
        if (command.name != name) continue;
        // Done before the command runs, so that a wrong number of words changes nothing in the
        // game.
        if (command.length) words.refuseBeyond(*command.length);
        return command.run(tool, words);
    }
    throw std::runtime_error(fmt::format("there is no command {}", name));
}

}  // namespace

std::string Commands::answer(std::string_view line) {
    json result;
    try {
        result = carryOut(*this, Words{line});
    } catch (const std::exception& error) {
        result = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8, perhaps echoed from
    // the command, are replaced; otherwise `dump` would throw here, outside the `try`.
    return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace omb
