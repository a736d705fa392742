/*
 * Builds the desktop's window, sound, controls, files and web as one set of parts, and drives the
 * game's frames with them. `run` waits for the pacer, then runs each frame that is due: events go
 * to the game or to an open overlay, the overlays update, and the engine runs unless it has quit
 * or is paused. The result is then drawn once, with the banner and the overlays on top. Two
 * helpers work without a `Desktop`: one shows why a start failed, the other reads the system's
 * language.
 */
#include "platform/desktop.h"

#include <cctype>
#include <clocale>
#include <future>
#include <thread>

#include "engine/engine.h"
#include "platform/controls.h"
#include "platform/curl_web.h"
#include "platform/disk_files.h"
#include "platform/folder_lock.h"
#include "platform/frame_pacer.h"
#include "platform/gamepad.h"
#include "platform/overlays/advert_card.h"
#include "platform/overlays/look.h"
#include "platform/renderer.h"
#include "platform/sdl.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_codec.h"
#include "platform/stand_ins.h"
#include "platform/system_clock.h"
#include "platform/window_host.h"

namespace omb {
namespace {

constexpr Size firstWindowSize{960, 640};

}  // namespace

// The members are built in the order they are declared and destroyed in reverse, so each stands
// below those it is given: `web` after `completions` and `codec`, `host` after `window` and
// `overlays`. Some lambdas keep `this`, so the parts must stay at one address.
struct Desktop::Parts {
    Options options;
    std::filesystem::path installed;
    const Font& font;
    /// Taken first: a second game on the folder leaves before it opens a window or reads a file.
    FolderLock folder{options.dataDirectory};

    /// Unpacked while the window opens, which takes longer.
    std::future<std::shared_ptr<const Image>> atlas = std::async(std::launch::async, loadAtlas, installed);
    GlWindow window{GlWindow::Kind::onScreen, firstWindowSize};
    // `get` waits for the atlas to be unpacked, and throws here whatever `loadAtlas` threw. It can
    // be called only once.
    Renderer renderer{*atlas.get(), installed};
    Controls controls;
    Gamepad gamepad;
    OverlayQueue overlays;
    Canvas overlayCanvas;

    Completions completions;
    DiskFiles files{options.dataDirectory, installed};
    SystemClock clock;
    SdlAudio audio{installed};
    SdlCodec codec;
    CurlWeb web{completions, codec, options.addresses()};
    WindowHost host{options, window, font, overlays, completions};
    CardAdverts adverts{[this] { overlays.open(std::make_unique<AdvertCard>(font)); }};
    StripBanner banner{host};
    LocalIdentity identity{completions, files};
    AbsentFacebook facebook{completions};
    LoggedAnalytics analytics{[this](std::string_view event) { host.log(event); }};

    Parts(Options chosen, std::filesystem::path installedFiles, const Font& overlayFont)
        : options(std::move(chosen)), installed(std::move(installedFiles)), font(overlayFont) {}

    void readEvents(Engine& engine);
    void runFrame(Engine& engine);
    void show(const DrawList& game);
};

void Desktop::Parts::readEvents(Engine& engine) {
    // SDL is told only when the answer changes, not at each frame.
    if (overlays.takesText() != static_cast<bool>(SDL_IsTextInputActive())) {
        overlays.takesText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // The game hears nothing while an overlay is open, not even a release, so it lets go of everything now.
    if (overlays.isOpen()) releaseAll(engine.input);

    // Chosen once, so all the events of this round go to the same listener, even if an overlay
    // opens or closes meanwhile.
    Input& listener = overlays.isOpen() ? overlays.input() : engine.input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT && engine.running()) engine.quit();
        // Set before each event is handled, since a resize may lie between two mouse events of one
        // round.
        controls.setWindowSize(window.pointSize(), window.pixelSize());
        controls.handle(event, listener);
        gamepad.handle(event, listener);
        if (overlays.takesText()) overlays.type(typedText(event));
    }
    engine.input.setPadConnected(gamepad.connected());
    overlays.input().setPadConnected(gamepad.connected());
}

void Desktop::Parts::runFrame(Engine& engine) {
    readEvents(engine);
    overlays.update(window.pixelSize());
    // Checked after the events, so a quit read just now stops the engine before another frame. A
    // pausing overlay holds up only the game: the overlays have already been updated.
    if (engine.running() && !overlays.pausesGame()) engine.runFrame();
}

void Desktop::Parts::show(const DrawList& game) {
    if (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED) return;
    const Size display = window.pixelSize();
    renderer.draw(game, display);
    if (const auto strip = banner.area()) {
        // The strip and the overlays share one canvas, so the strip is drawn before the overlays
        // are given it.
        overlayCanvas.beginFrame(game.screen, {});
        overlayCanvas.beginGui(game.guiSize);
        drawBannerStrip(overlayCanvas, font, *strip);
        renderer.drawOver(overlayCanvas.list(), display);
    }
    overlays.draw(overlayCanvas);
    renderer.drawOver(overlayCanvas.list(), display);
    window.present();
}

Desktop::Desktop(Options options, const std::filesystem::path& installed, const Font& font)
    : parts_(std::make_unique<Parts>(std::move(options), installed, font)) {
    // The icon is optional: without a decoded picture the window simply gets none, and the start
    // goes on.
    if (const auto icon = parts_->codec.decode(readFile(installed / "icon.png").value_or(""))) {
        SDL_SetWindowIcon(parts_->window.handle(), surfaceOver(*icon).get());
    }
}

// Defined here because `unique_ptr` can delete `Parts` only where the type is complete.
Desktop::~Desktop() = default;

void showStartFailure(std::string_view reason) {
    // SDL's stand-ins for a display show nothing, and without a display standard error says it alone. A
    // game that has nothing to save ends at SIGTERM or SIGINT, box or not.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleVideoDrivers());
    // Both hints must be set before the video part starts, which is when SDL reads them, and are
    // put back straight after.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const SdlPart video{SDL_INIT_VIDEO};
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!video.started() || !driver || std::string_view{driver} == "offscreen" ||
        std::string_view{driver} == "dummy")
        return;
    // The window system draws the box's text in the characters of the locale that the environment names,
    // and the game's are UTF-8 whatever it names. The game ends with the box.
    SDL_setenv("LC_ALL", "C.UTF-8", 1);
    // An empty name makes the C library read the environment, so `LC_ALL` has to be set first.
    std::setlocale(LC_ALL, "");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ombrevale", std::string{reason}.c_str(), nullptr);
}

std::string systemLanguage() {
    const Owned<SDL_Locale, SDL_free> locales{SDL_GetPreferredLocales()};
    if (!locales || !locales.get()->language) return {};
    std::string language{locales.get()->language};
    // "fr" becomes "FR". The cast to `unsigned char` matters: `toupper` is undefined for a
    // negative `char`.
    for (char& letter : language)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return language;
}

Platform Desktop::platform() {
    Parts& p = *parts_;
    return {p.completions, p.files,   p.clock,  p.audio,    p.web,      p.codec,
            p.host,        p.adverts, p.banner, p.identity, p.facebook, p.analytics};
}

void Desktop::reportGamepad(Input& input) const {
    input.setPadConnected(parts_->gamepad.connected());
}

void Desktop::run(Engine& engine) {
    FramePacer pacer{std::chrono::steady_clock::now()};
    while (engine.running()) {
        std::this_thread::sleep_until(pacer.nextFrame());
        // The game catches up without drawing: if 3 frames are due, it runs 3 and shows only the
        // last. If none is due, the same picture is shown again.
        for (int due = pacer.takeDueFrames(std::chrono::steady_clock::now()); due > 0; --due) {
            parts_->runFrame(engine);
        }
        parts_->show(engine.canvas.list());
    }
}

}  // namespace omb
