#pragma once

#include "platform/overlays/overlay.h"

namespace omb {

/// Stands in for a video advert, and says so, for three seconds. It cannot be skipped.
class AdvertCard : public Overlay {
public:
    explicit AdvertCard(const Font& font) : font_(font) {}

    bool pausesGame() const override { return true; }
    bool update(const OverlayInput& input) override;
    void draw(Canvas& canvas) const override;

private:
    const Font& font_;
    int framesShown_ = 0;
};

}  // namespace omb
