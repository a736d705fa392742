#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "engine/completion.h"
#include "engine/handle.h"
#include "engine/interface.h"
#include "engine/object_type.h"
#include "engine/spatial_index.h"

namespace omb {

/// Whatever the game keeps beside the engine. The engine hands it to every event and never looks inside.
struct Game;
class World;

/// What an instance tells a developer's tool about itself.
struct Description {
    const Sprite* picture = nullptr;
    std::vector<std::pair<std::string_view, std::variant<double, std::string>>> fields;

    void add(std::string_view name, double value) { fields.emplace_back(name, value); }
    void add(std::string_view name, std::string value) { fields.emplace_back(name, std::move(value)); }
};

/// A thing in a room. By itself it shows its sprite and can be collided with; a type with behaviour derives
/// from it and overrides events. Only the world makes instances.
class Instance : public Interface {
public:
    static constexpr int alarmCount = 4;

    virtual void onCreate(Game& /*game*/) {}
    /// Not run when the room ends. The instance is already out of every walk, test and handle.
    virtual void onDestroy(Game& /*game*/) {}
    virtual void onWeb(Game& /*game*/, const WebEvent& /*event*/) {}
    virtual void onPicture(Game& /*game*/, const PictureEvent& /*event*/) {}
    virtual void onDialog(Game& /*game*/, const DialogEvent& /*event*/) {}
    virtual void onSocial(Game& /*game*/, const SocialEvent& /*event*/) {}
    virtual void onIdentity(Game& /*game*/, const IdentityEvent& /*event*/) {}
    virtual void onAlarm(Game& /*game*/, int /*alarm*/) {}
    /// The first pointer went down or up, anywhere on the screen.
    virtual void onPointerPressed(Game& /*game*/) {}
    virtual void onPointerReleased(Game& /*game*/) {}
    virtual void onStep(Game& /*game*/) {}
    /// Takes the place of showing the sprite, and runs every frame while the instance is visible.
    virtual void onDraw(Game& /*game*/) {}
    virtual void onDrawGui(Game& /*game*/) {}
    /// The game is about to end.
    virtual void onQuit(Game& /*game*/) {}

    virtual void describe(Description& /*description*/) const {}

    InstanceId id() const { return id_; }
    const Slot& slot() const { return *slot_; }
    bool exists() const { return slot_->id == id_; }
    const ObjectType& objectType() const { return *type_; }
    bool isA(const ObjectType& ancestor) const { return type_->isA(ancestor); }
    bool takes(Event event) const { return (events_ & eventBit(event)) != 0; }
    /// This instance as a T, or null when its type does not descend from T's.
    template <class T>
    T* as() {
        return isA(T::type) ? static_cast<T*>(this) : nullptr;
    }

    // Place, picture and shape change through setters, which keep the world's index up to date.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Vec2 position() const { return position_; }
    void moveTo(Vec2 position);
    void setX(double x) { moveTo({x, position_.y}); }
    void setY(double y) { moveTo({position_.x, y}); }

    const Sprite* sprite() const { return sprite_; }
    /// The frame number runs on.
    void setSprite(const Sprite* sprite);
    /// The picture whose shape collides, in place of the sprite's; null for the sprite's again.
    void setMask(const Sprite* mask);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    double angle() const { return angle_; }
    /// Turns the picture, not the shape.
    void setAngle(double degrees);
    double frameSpeed() const { return frameSpeed_; }
    void setFrameSpeed(double framesPerStep);

    Box shapeAt(Vec2 position) const;
    Box shape() const { return shapeAt(position_); }
    /// Whether the shape lies under a pointer at that exact point.
    bool covers(Vec2 point) const;

    /// The alarm fires in the given frame after this one. With 0 or less it is called off.
    void setAlarm(int alarm, int frames);
    bool isAlarmSet(int alarm) const { return alarms_.at(alarm) != 0; }

    void drawSprite(Canvas& canvas, Blend blend = Blend::normal) const;

    /// A smaller depth is drawn later, in front.
    int depth = 0;
    bool visible = true;
    /// Outlives the room.
    bool persistent = false;
    double frame = 0;
    double alpha = 1;
    Color tint = colors::white;

private:
    friend class World;

    void reshape();
    void refile();

    World* world_ = nullptr;
    Slot* slot_ = nullptr;
    InstanceId id_ = 0;
    const ObjectType* type_ = nullptr;
    Events events_ = 0;
    bool animated_ = false;
    bool kept_ = false;

    Vec2 position_;
    Vec2 scale_{1, 1};
    double angle_ = 0;
    double frameSpeed_ = 1;
    const Sprite* sprite_ = nullptr;
    const Sprite* mask_ = nullptr;
    /// Both from the position: what collides, and that together with what is drawn.
    Box shape_;
    Box extent_;
    SpatialIndex::Entry indexEntry_;
    /// The world's index for this instance's family.
    SpatialIndex* family_ = nullptr;
    /// The number of the frame in which each alarm is due, or 0.
    std::array<std::uint64_t, alarmCount> alarms_{};
};

/// The shape of an instance that shows the sprite, unscaled and unturned, at the position.
Box shapeOf(const Sprite& sprite, Vec2 position);

/// The events that T or one of its bases overrides.
template <class T>
constexpr Events eventsOf() {
    const auto bit = [](Event event, auto own, auto base) {
        return std::is_same_v<decltype(own), decltype(base)> ? Events{0} : eventBit(event);
    };
    return bit(Event::completion, &T::onWeb, &Instance::onWeb) |
           bit(Event::completion, &T::onPicture, &Instance::onPicture) |
           bit(Event::completion, &T::onDialog, &Instance::onDialog) |
           bit(Event::completion, &T::onSocial, &Instance::onSocial) |
           bit(Event::completion, &T::onIdentity, &Instance::onIdentity) |
           bit(Event::alarm, &T::onAlarm, &Instance::onAlarm) |
           bit(Event::pointer, &T::onPointerPressed, &Instance::onPointerPressed) |
           bit(Event::pointer, &T::onPointerReleased, &Instance::onPointerReleased) |
           bit(Event::step, &T::onStep, &Instance::onStep) | bit(Event::draw, &T::onDraw, &Instance::onDraw) |
           bit(Event::drawGui, &T::onDrawGui, &Instance::onDrawGui);
}

template <class T>
std::unique_ptr<Instance> makeInstance() {
    return std::make_unique<T>();
}

/// The type whose instances are Ts. T derives from the struct of the parent type, if that has one:
///
///     const ObjectType gui_label::type = defineType<gui_label>("gui_label", &par_gui::type);
template <class T>
constexpr ObjectType defineType(std::string_view name, const ObjectType* parent = nullptr,
                                const Sprite* sprite = nullptr) {
    return {
        .name = name, .parent = parent, .sprite = sprite, .make = &makeInstance<T>, .events = eventsOf<T>()};
}

}  // namespace omb
