/*
 * Plays the game through its input, at random but with a bias. beforeFrame is the heart: it first
 * runs the actions planned for the frame, then may answer a dialog, and then rolls for touches,
 * keys and the gamepad. Whatever is pressed for longer plans its own release through later, so a
 * hold spans frames without blocking. roomEntered closes the loop: it ties the last target pressed
 * to the room that followed, and tapTarget weighs that in its next choice. follow replaces the
 * dice for a while with the key presses of a recorded run.
 */
#include "soak/monkey.h"

#include <fmt/core.h>

#include <numeric>

#include "drive/control_names.h"

namespace omb {
namespace {

// Chances in each frame.
constexpr double targetTap = 0.06;
constexpr double blindTap = 0.01;
constexpr double dragging = 0.006;
constexpr double keyPress = 0.03;
constexpr double padUse = 0.04;
constexpr double cablePull = 0.0004;
constexpr double shiftedTap = 0.5;
/// Frames within which a room change is put down to the last press.
constexpr long pressLeadsWithin = 10;

constexpr double axisValues[] = {-1, -0.6, -0.2, 0, 0, 0.1, 0.5, 1};

/// Names, numbers and worse, for whatever a dialog asks.
const std::string answers[] = {
    "",
    "Castle",
    "My first level",
    "Le château d'été",
    "12",
    "60",
    "0",
    "-5",
    "3.5",
    "99999999999999999999",
    "../../outside",
    "a/b\\c",
    "#",
    "# # #",
    std::string(400, 'x'),
    "  spaces  ",
    "\"quoted\"",
    "tab\there",
    "line\nbreak",
    "emoji \xF0\x9F\x98\x80",
    "OK",
    "KO",
    "WRONGNAME",
    "null",
    "{\"i\":1}",
};

/// Looked up without a new entry for each name that is only seen.
template <class T>
T countOf(const NameTable<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? 0 : found->second;
}

}  // namespace

void Trail::add(long frame, std::string what) {
    lines_.push_back(fmt::format("{:>9}  {}", frame, what));
    if (lines_.size() > kept) lines_.pop_front();
}

std::string Trail::text() const {
    return std::accumulate(lines_.begin(), lines_.end(), std::string{},
                           [](std::string all, const std::string& line) { return all + line + '\n'; });
}

Monkey::Monkey(Harness& harness, Trail& trail, std::uint64_t seed)
    : harness_(harness), trail_(trail), random_(seed) {}

void Monkey::later(long frame, std::string what, Action action) {
    planned_.emplace(frame, std::pair{std::move(what), std::move(action)});
}

Vec2 Monkey::anywhere() {
    const Size display = harness_.machine.display;
    return {std::uniform_real_distribution<>{-8, display.width + 8.0}(random_),
            std::uniform_real_distribution<>{-8, display.height + 8.0}(random_)};
}

Vec2 Monkey::inside(const Rect& area) {
    constexpr double margin = 0.15;
    return {area.x + area.width * std::uniform_real_distribution<>{margin, 1 - margin}(random_),
            area.y + area.height * std::uniform_real_distribution<>{margin, 1 - margin}(random_)};
}

void Monkey::beforeFrame(long frame) {
    frame_ = frame;
    // Overdue entries run too, not just those for this frame. Each is moved out and erased before
    // its action is called, so an action may plan more without touching the entry it came from.
    while (!planned_.empty() && planned_.begin()->first <= frame) {
        auto [what, action] = std::move(planned_.begin()->second);
        planned_.erase(planned_.begin());
        trail_.add(frame, std::move(what));
        action();
    }

    // Above the guided check, so dialogs are answered during a recorded run too.
    if (dialogs_ > 0) answerDialog(frame);
    if (frame < guidedUntil_) return;

    if (frame >= pointerFreeAt_) {
        // One roll is cut into slices: below 0.06 a target, below 0.07 anywhere, below 0.076 a
        // drag, else no touch. As a touch moves pointerFreeAt_ to its release, a second one cannot
        // begin while it is held.
        const double roll = chance();
        if (roll < targetTap) {
            tapTarget(frame);
        } else if (roll < targetTap + blindTap) {
            const auto pointer = static_cast<Pointer>(whole(0, 2));
            tapAt(frame, pointer, anywhere(), whole(0, 20), "anywhere");
        } else if (roll < targetTap + blindTap + dragging) {
            drag(frame);
        }
    }
    if (chance() < keyPress) pressKey(frame);
    if (harness_.game().input.padConnected() && chance() < padUse) usePad(frame);
    if (chance() < cablePull) {
        const bool plugged = !harness_.game().input.padConnected();
        trail_.add(frame, plugged ? "gamepad plugged in" : "gamepad pulled out");
        ++counts["cable"];
        harness_.game().input.setPadConnected(plugged);
        harness_.gamepad = plugged;
    }
}

// A press with Shift held is a press of its own, which may lead elsewhere, and is tried less often.
void Monkey::tapTarget(long frame) {
    const std::vector<Target> targets = pressableTargets(harness_);
    if (targets.empty()) return;
    std::vector<std::string> names;
    std::vector<double> weights;
    // Names and weights get two entries for each target, plain then shifted, which is what the
    // halving below undoes: index 5 is the third target with Shift held.
    for (const Target& target : targets) {
        for (const bool shifted : {false, true}) {
            const std::string& name = names.emplace_back(shifted ? target.name + " shifted" : target.name);
            // Falls with each press and rises for a way to a little-seen room. Pressed 3 times, a
            // target weighs 1/4; if it led last time to a room entered once, 4/2 is added, 2.25 in
            // all.
            double weight = (shifted ? shiftedTap : 1.0) / (1 + countOf(pressed_, name));
            if (const auto led = leadsTo_.find(name); led != leadsTo_.end()) {
                weight += 4.0 / static_cast<double>(1 + countOf(entries, led->second));
            }
            weights.push_back(weight);
        }
    }
    const std::size_t chosen =
        std::discrete_distribution<std::size_t>{weights.begin(), weights.end()}(random_);
    const Target& target = targets[chosen / 2];
    const bool shifted = chosen % 2 == 1;
    lastTarget_ = names[chosen];
    ++pressed_[std::pmr::string{lastTarget_}];
    ++counts["buttons"];
    lastTargetFrame_ = frame;
    if (shifted) {
        harness_.game().input.set(Key::shift, true);
        trail_.add(frame, "key shift down");
    }
    tapAt(frame, Pointer::first, inside(target.area), whole(0, 3), target.name);
    // Held until the frame after the release, which is the one that picks.
    if (shifted) {
        // tapAt has just set pointerFreeAt_ to the release: pressed in frame 100 and held for 3,
        // the target is let go in 103 and Shift in 104.
        later(pointerFreeAt_ + 1, "key shift up", [this] { harness_.game().input.set(Key::shift, false); });
    }
}

void Monkey::tapAt(long frame, Pointer pointer, Vec2 point, int holdFrames, std::string what,
                   std::optional<Vec2> end) {
    ++counts["touches"];
    const std::string where =
        fmt::format("touch {} {:.0f} {:.0f}", static_cast<int>(pointer), point.x, point.y);
    trail_.add(frame, fmt::format("{} down: {}", where, what));
    Input& input = harness_.game().input;
    input.move(pointer, point);
    input.set(pointer, true);
    pointerFreeAt_ = frame + holdFrames;
    const auto release = [this, pointer, last = end.value_or(point)] {
        harness_.game().input.move(pointer, last);
        harness_.game().input.set(pointer, false);
    };
    if (holdFrames == 0) {
        release();
    } else {
        later(pointerFreeAt_, where + " up", release);
    }
}

void Monkey::drag(long frame) {
    const auto pointer = chance() < 0.8 ? Pointer::first : Pointer::second;
    const Vec2 from = anywhere();
    const Vec2 to = chance() < 0.5 ? Vec2{from.x, anywhere().y} : anywhere();
    const int length = whole(2, 40);
    ++counts["drags"];
    // tapAt plans the release at `to` and keeps other touches off until then. A drag of length 4
    // moves to 1/4, 1/2 and 3/4 of the way in the next three frames, and arrives with the release
    // in the fourth.
    tapAt(frame, pointer, from, length, "drag", to);
    for (int step = 1; step < length; ++step) {
        const double part = 1.0 * step / length;
        const Vec2 point{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part};
        later(frame + step, fmt::format("move {:.0f} {:.0f}", point.x, point.y),
              [this, pointer, point] { harness_.game().input.move(pointer, point); });
    }
}

void Monkey::pressKey(long frame) {
    // In a level seven presses in ten go to the first two keys; the rest are drawn from all keys,
    // those two included.
    const bool inLevel = harness_.game().room().id() == rm_mainGame;
    // The arrows come first.
    const int which = inLevel && chance() < 0.7 ? whole(0, 1) : whole(0, static_cast<int>(Key::count) - 1);
    const auto key = static_cast<Key>(which);
    const int hold = whole(0, 12);
    ++counts["keys"];
    trail_.add(frame, fmt::format("key {} down", keyNames[which]));
    harness_.game().input.set(key, true);
    const auto release = [this, key] { harness_.game().input.set(key, false); };
    if (hold == 0) {
        release();
    } else {
        later(frame + hold, fmt::format("key {} up", keyNames[which]), release);
    }
}

void Monkey::usePad(long frame) {
    Input& input = harness_.game().input;
    ++counts["gamepad"];
    if (chance() < 0.25) {
        const auto axis = static_cast<PadAxis>(whole(0, 3));
        const double value = chance() < 0.5 ? axisValues[whole(0, std::size(axisValues) - 1)]
                                            : std::uniform_real_distribution<>{-1, 1}(random_);
        trail_.add(frame, fmt::format("pad {} {:.2f}", padAxisNames[static_cast<int>(axis)], value));
        // No return to the centre is planned, so the axis stays there until something else moves
        // it.
        input.setAxis(axis, value);
        return;
    }
    const int which = whole(0, static_cast<int>(PadButton::count) - 1);
    const auto button = static_cast<PadButton>(which);
    trail_.add(frame, fmt::format("pad {} 1", padButtonNames[which]));
    input.set(button, true);
    // This frame's planned actions have already run, so even a hold of 0 ends only before the next
    // frame.
    later(frame + whole(0, 8), fmt::format("pad {} 0", padButtonNames[which]),
          [this, button] { harness_.game().input.set(button, false); });
}

void Monkey::answerDialog(long frame) {
    // A person takes a moment.
    if (chance() > 0.05) return;
    --dialogs_;
    const bool cancel = chance() < 0.2;
    ++counts[cancel ? "dialogsCancelled" : "dialogsAnswered"];
    const std::string& text = answers[whole(0, std::size(answers) - 1)];
    trail_.add(frame,
               cancel ? "dialog cancelled" : fmt::format("dialog answered \"{}\"", text.substr(0, 40)));
    harness_.machine.answerDialog(cancel ? std::nullopt : std::optional{text});
}

void Monkey::roomEntered(const std::string& room) {
    ++entries[std::pmr::string{room}];
    if (!lastTarget_.empty() && frame_ - lastTargetFrame_ <= pressLeadsWithin)
        leadsTo_[std::pmr::string{lastTarget_}] = room;
    // Forgotten after one room, so that a room that passes straight on to another does not credit
    // both to the press.
    lastTarget_.clear();
}

void Monkey::follow(long first, const std::vector<std::pair<int, Key>>& presses) {
    constexpr long lookAround = seconds(3);
    // A knowing player starts with his hands off every control.
    planned_.clear();
    Input& input = harness_.game().input;
    // Clearing the plan dropped the releases that were due, so whatever is still down has to be
    // let go here.
    for (int key = 0; key < static_cast<int>(Key::count); ++key) input.set(static_cast<Key>(key), false);
    for (int pointer = 0; pointer < static_cast<int>(Pointer::count); ++pointer)
        input.set(static_cast<Pointer>(pointer), false);
    for (int button = 0; button < static_cast<int>(PadButton::count); ++button)
        input.set(static_cast<PadButton>(button), false);
    for (int axis = 0; axis < static_cast<int>(PadAxis::count); ++axis)
        input.setAxis(static_cast<PadAxis>(axis), 0);
    pointerFreeAt_ = first;
    for (const auto& [frame, key] : presses) {
        // Recorded frames count from 1: with `first` 501, a press of frame 4 goes down in 504 and
        // up in 505.
        const long down = first + frame - 1;
        later(down, fmt::format("key {} down, as the recorded run does", keyNames[static_cast<int>(key)]),
              [this, key] { harness_.game().input.set(key, true); });
        // A multimap keeps equal frames in the order planned: when the same key comes in two
        // frames running, this release is planned first and so runs before the next press.
        later(down + 1, fmt::format("key {} up", keyNames[static_cast<int>(key)]),
              [this, key] { harness_.game().input.set(key, false); });
    }
    // Reads the last press, so the presses have to come in order of frame. The extra 3 seconds
    // leave the game to itself after the run.
    guidedUntil_ = first + (presses.empty() ? 0 : presses.back().first) + lookAround;
    ++counts["recordedRuns"];
    trail_.add(first, "following a recorded run");
}

// What it has learnt, in entries, pressed_ and leadsTo_, outlives the program, as do the counts.
void Monkey::restarted() {
    planned_.clear();
    guidedUntil_ = 0;
    pointerFreeAt_ = 0;
    dialogs_ = 0;
    lastTarget_.clear();
}

}  // namespace omb
