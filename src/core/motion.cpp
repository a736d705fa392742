/*
 * Moves instances in two ways, with the state kept in the instance. An `_ini` call stores the
 * target or the origin, and each `_update` call then advances one frame.
 */
#include "core/motion.h"

namespace omb {
namespace {

constexpr double nearEnough = 0.1;

double longerAxis(Vec2 way) {
    return std::max(std::abs(way.x), std::abs(way.y));
}

}  // namespace

void MOTION_easing_ini(Movable& instance, Vec2 target, double divisor, int delay) {
    instance.FxEase_destinyX = target.x;
    instance.FxEase_destinyY = target.y;
    instance.FxEase_div = divisor;
    instance.FxEase_delayIni = 0;
    instance.FxEase_delayEnd = delay;
}

// With a delay of 3, three calls only count and the fourth moves. With divisor 4 and 100 to go,
// the steps are 25, then 18.75. Once less than 0.1 is left on both axes the instance is put on the
// target, which division alone would only approach.
void MOTION_easing_update(Movable& instance) {
    if (instance.FxEase_delayIni < instance.FxEase_delayEnd) {
        ++instance.FxEase_delayIni;
        return;
    }
    const Vec2 target{instance.FxEase_destinyX, instance.FxEase_destinyY};
    const Vec2 way = target - instance.position();
    if (longerAxis(way) <= nearEnough) return;
    const Vec2 next = instance.position() + way / instance.FxEase_div;
    instance.moveTo(longerAxis(target - next) < nearEnough ? target : next);
}

void MOTION_swing_ini(Movable& instance, const Movable::Swing& swing) {
    instance.swing = swing;
    instance.FxSwing_t = 0;
    instance.FxSwing_origX = instance.x();
    instance.FxSwing_origY = instance.y();
    instance.FxSwing_origAng = instance.angle();
}

void MOTION_swing_update(Movable& instance) {
    const Movable::Swing& swing = instance.swing;
    const double phase = instance.FxSwing_t;
    // At phase 0 the sine is 0 and the cosine 1, so the first update sets y to the origin plus
    // `FxSwing_amp`.
    instance.moveTo({instance.FxSwing_origX + swing.FxSwing_amp * std::sin(phase * swing.FxSwing_xMultip),
                     instance.FxSwing_origY + swing.FxSwing_amp * std::cos(phase * swing.FxSwing_yMultip)});
    instance.setAngle(instance.FxSwing_origAng +
                      swing.FxSwing_ampAng * std::sin(phase * swing.FxSwing_wMultip));
    instance.FxSwing_t += swing.FxSwing_w;
}

}  // namespace omb
