#pragma once

#include "engine/platform.h"
#include "platform/gl_window.h"
#include "platform/options.h"
#include "platform/overlays/overlay_queue.h"

namespace omb {

/// The machine and its user, met through the game's own window. Everything handed in outlives it.
class WindowHost : public Host {
public:
    WindowHost(const Options& options, const GlWindow& window, const Font& font, OverlayQueue& overlays,
               Completions& completions)
        : options_(options), window_(window), font_(font), overlays_(overlays), completions_(completions) {}

    std::string system() override { return options_.system; }
    Size displaySize() override { return window_.pixelSize(); }
    std::optional<std::string> setting(std::string_view name) override { return options_.setting(name); }

    /// To standard error.
    void log(std::string_view line) override;
    void showMessage(std::string_view text) override;
    RequestId askText(std::string_view prompt, std::string_view defaultText) override;
    /// Opens http and https addresses only: a link may come from a server, and any other kind could start a
    /// program or open a file.
    void openUrl(std::string_view url) override;

private:
    const Options& options_;
    const GlWindow& window_;
    const Font& font_;
    OverlayQueue& overlays_;
    Completions& completions_;
};

}  // namespace omb
