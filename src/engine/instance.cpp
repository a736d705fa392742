/*
 * Keeps an instance's boxes, and its entry in the world's spatial index, in step with its
 * position, pictures, scale and angle. A change of outline goes through reshape, which works out
 * both boxes relative to the position and ends in refile. A move leaves those boxes alone and only
 * refiles them at the new place.
 */
#include "engine/instance.h"

#include "engine/world.h"

namespace omb {
namespace {

/// A part of a picture, measured from the picture's origin and scaled.
Box fromOrigin(const Sprite& sprite, Box part, Vec2 scale) {
    const int left = roundPixel((part.left - sprite.origin.x) * scale.x);
    const int right = roundPixel((part.right - sprite.origin.x) * scale.x);
    const int top = roundPixel((part.top - sprite.origin.y) * scale.y);
    const int bottom = roundPixel((part.bottom - sprite.origin.y) * scale.y);
    // A negative scale swaps the edges: a part from 0 to 10 with its origin at 2, scaled by -1,
    // gives 2 and -8, so the box must run from -8 to 2.
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Box shifted(Box box, Vec2 position) {
    const int x = roundPixel(position.x);
    const int y = roundPixel(position.y);
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

Box atAnyAngle(Box box) {
    // The distance to the farthest corner serves for every angle: a box from -3, -4 to 1, 1
    // reaches 5 each way.
    const int reach = roundPixel(std::hypot(std::max(-box.left, box.right), std::max(-box.top, box.bottom)));
    return {-reach, -reach, reach, reach};
}

}  // namespace

Box shapeOf(const Sprite& sprite, Vec2 position) {
    return shifted(fromOrigin(sprite, sprite.shape, {1, 1}), position);
}

void Instance::moveTo(Vec2 position) {
    position_ = position;
    refile();
}

void Instance::setSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) == sprite) return;
    reshape();
    world_->updateAnimated(*this);
}

void Instance::setMask(const Sprite* mask) {
    if (std::exchange(mask_, mask) != mask) reshape();
}

void Instance::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) reshape();
}

void Instance::setAngle(double degrees) {
    // The boxes depend only on whether the angle is 0, so a turn from 10 to 20 degrees needs no
    // new ones.
    if ((std::exchange(angle_, degrees) == 0) != (degrees == 0)) reshape();
}

void Instance::setFrameSpeed(double framesPerStep) {
    frameSpeed_ = framesPerStep;
    world_->updateAnimated(*this);
}

Box Instance::shapeAt(Vec2 position) const {
    return shifted(shape_, position);
}

bool Instance::covers(Vec2 point) const {
    const Box box = shape();
    return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
}

void Instance::setAlarm(int alarm, int frames) {
    // Stores the frame in which it is due, not a countdown: 3 set in frame 100 gives 103.
    alarms_.at(alarm) = frames > 0 ? world_->frameNumber() + frames : 0;
}

void Instance::drawSprite(Canvas& canvas, Blend blend) const {
    canvas.sprite(sprite_, frame, position_, {scale_, angle_, tint, alpha, blend});
}

void Instance::reshape() {
    const Sprite* solid = mask_ ? mask_ : sprite_;
    shape_ = solid ? fromOrigin(*solid, solid->shape, scale_) : Box{};
    extent_ = shape_;
    if (sprite_) {
        Box drawn = fromOrigin(*sprite_, {0, 0, sprite_->width, sprite_->height}, scale_);
        if (angle_ != 0) drawn = atAnyAngle(drawn);
        extent_ = {std::min(drawn.left, shape_.left), std::min(drawn.top, shape_.top),
                   std::max(drawn.right, shape_.right), std::max(drawn.bottom, shape_.bottom)};
    }
    refile();
}

void Instance::refile() {
    if (exists()) family_->place(indexEntry_, shifted(extent_, position_));
}

}  // namespace omb
