#pragma once

#include "engine/instance.h"

namespace omb {

/// An instance that can glide to a place, or swing about one. Its owner calls an update every frame.
struct Movable : Instance {
    double FxEase_destinyX = 0;
    double FxEase_destinyY = 0;
    double FxEase_div = 1;
    int FxEase_delayIni = 0;
    int FxEase_delayEnd = 0;

    struct Swing {
        double FxSwing_amp = 0;
        double FxSwing_ampAng = 0;
        /// How fast x, y and the angle go round, against the phase.
        double FxSwing_xMultip = 1;
        double FxSwing_yMultip = 1;
        double FxSwing_wMultip = 1;
        /// What the phase, in radians, gains each frame.
        double FxSwing_w = 0;
    } swing;
    double FxSwing_t = 0;
    double FxSwing_origX = 0;
    double FxSwing_origY = 0;
    double FxSwing_origAng = 0;
};

/// After `delay` frames, each frame covers one `divisor`th of the way that is left.
void MOTION_easing_ini(Movable& instance, Vec2 target, double divisor, int delay);
void MOTION_easing_update(Movable& instance);

/// About the present position and angle.
void MOTION_swing_ini(Movable& instance, const Movable::Swing& swing);
void MOTION_swing_update(Movable& instance);

}  // namespace omb
