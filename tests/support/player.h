#pragma once

#include <functional>
#include <ostream>

#include "drive/harness.h"
#include "drive/memory_files.h"
#include "drive/saves.h"
#include "support/grid.h"
#include "ui/button.h"

namespace omb {

/// How the game is started. The clock stands at 10:00 on 1 March 2026, in a zone one hour ahead of UTC.
struct Launch {
    /// Nothing for the very first run.
    std::optional<Save> save = Save{};
    std::string system = "android";
    bool gamepad = false;
    Settings settings;
    /// Runs before the game starts, to put scripted services into the machine or files on its disk.
    std::function<void(Machine&)> prepare;
    /// A working directory on disk, in place of the one in memory.
    std::filesystem::path data;
};

/// "steam" with a gamepad.
Launch onGamepad(Save save = {});

/// Someone at the controls of the whole game. Whatever they do is followed by the frame that sees it.
class Player : public Harness {
public:
    explicit Player(const Launch& launch = {});
    explicit Player(const Save& save) : Player(Launch{.save = save}) {}

    /// The working directory, unless the launch names one on disk.
    MemoryFiles files{machine.disk};

    /// Starts the program again, and waits a frame for the first screen.
    void restart();
    void open(RoomId room);

    /// These end before the level's first frame. The first makes the grid that built-in level's map.
    void playLevel(int level, const Grid& grid);
    void playTest(const Grid& grid) { enterTestPlay(mapOf(grid)); }

    /// At a position on the GUI layer.
    void pointAt(Vec2 position, Pointer pointer = Pointer::first);
    void tap(Vec2 position);
    void tap(const PictureWidget& widget) { tap(widget.centre()); }
    void tap(std::string_view classTag) { tap(widget<gui_button>(classTag)); }
    /// A key or a gamepad button, down and up.
    template <class Control>
    void press(Control control) {
        game().input.set(control, true);
        game().input.set(control, false);
        step();
    }
    /// Ok, or yes, on the newest popup; or no.
    void confirm();
    void decline();

    RoomId room() { return game().room().id(); }
    /// The first visible widget with that class tag, or null.
    par_gui* findWidget(std::string_view classTag);
    /// The same, which must exist.
    template <class T = gui_button>
    T& widget(std::string_view classTag) {
        T* found = findWidget(classTag) ? findWidget(classTag)->as<T>() : nullptr;
        if (!found) throw std::runtime_error("no such widget is to be seen: " + std::string{classTag});
        return *found;
    }
    /// The class tag of the button under the gamepad's marker, or its caption when it has no tag; empty
    /// without a marker.
    std::string focus();
    /// The text key that the newest popup shows, or its text when that is no key's; empty without a popup.
    std::string popup();
    /// The texts of that kind that have left the game since this was last asked.
    std::vector<std::string> takeLog(std::string_view kind);
};

inline std::ostream& operator<<(std::ostream& stream, RoomId room) {
    return stream << room.name;
}

inline std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

}  // namespace omb
