/*
 * Runs the frame loop and the room changes. Every handler call is followed by endEvent, which
 * enters a requested room at once and reports whether the frame's events may go on. A false result
 * passes up through the delivery functions to runFrame, which then skips the remaining events but
 * still draws. Rooms and loaded pictures are held in deques because pointers to their elements
 * must survive later additions.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace omb {
namespace {

// Needs an overload for each alternative of Completion, or the std::visit below does not compile.
struct Offer {
    Game& game;
    Instance& listener;

    void operator()(const WebEvent& event) const { listener.onWeb(game, event); }
    void operator()(const PictureEvent& event) const { listener.onPicture(game, event); }
    void operator()(const DialogEvent& event) const { listener.onDialog(game, event); }
    void operator()(const SocialEvent& event) const { listener.onSocial(game, event); }
    void operator()(const IdentityEvent& event) const { listener.onIdentity(game, event); }
};

}  // namespace

Room* Engine::findRoom(std::string_view name) {
    const auto found = std::ranges::find(rooms_, name, &Room::name);
    return found == rooms_.end() ? nullptr : &*found;
}

Room& Engine::room(RoomId id) {
    Room* found = findRoom(id.name);
    // goTo looks the room up here, so an unknown name fails at the request and not later at the
    // change.
    if (!found) throw std::logic_error("there is no room " + std::string{id.name});
    return *found;
}

bool Engine::enterRequestedRoom() {
    if (!requested_) return false;
    while (requested_) {
        // The request is cleared before populate runs, so a room asked for while populating is
        // seen by the loop and entered next.
        current_ = std::exchange(requested_, nullptr);
        world.endRoom();
        pictures_.clear();
        input.forgetPresses();
        screen = current_->screen;
        if (current_->populate) current_->populate(game_);
    }
    return true;
}

void Engine::runFrame() {
    if (!running_) return;
    world.beginFrame();
    input.beginFrame();
    platform.web.poll();

    // The && chain fixes the order of events and stops at the first stage that changes the room or
    // ends the game.
    if (deliverCompletions() && fireAlarms() &&
        (!input.pressed(Pointer::first) || dispatch(Event::pointer, &Instance::onPointerPressed)) &&
        (!input.released(Pointer::first) || dispatch(Event::pointer, &Instance::onPointerReleased)) &&
        dispatch(Event::step, &Instance::onStep)) {
        particles.update(random);
        world.animate();
    }
    draw();
    // Drawing handlers may ask for a room too, and that request is honoured here.
    endEvent();
    // Comes last, when none of the frame's loops holds an instance any more.
    world.collectGarbage();
}

void Engine::quit() {
    // The flag drops before anyone is told, so a handler that calls quit again returns here.
    if (!std::exchange(running_, false)) return;
    for (Instance& instance : world.all()) instance.onQuit(game_);
    onQuit();
}

bool Engine::endEvent() {
    return running_ && !enterRequestedRoom();
}

// A completion that changes the room is still offered to the listeners that outlive the change.
bool Engine::deliverCompletions() {
    bool stayed = true;
    // The count is fixed at the start, so answers posted by a handler wait for the next frame.
    // After a room change, those not yet taken stay queued.
    for (std::size_t due = platform.completions.count(); due > 0 && stayed; --due) {
        const Completion completion = platform.completions.take();
        // Handles are gathered up front: a listener destroyed meanwhile is skipped, and instances
        // created by a new room do not receive this answer.
        std::vector<Handle<Instance>> listeners;
        for (Instance& listener : world.takersOf(Event::completion)) listeners.emplace_back(listener);
        for (const Handle<Instance>& listener : listeners) {
            if (listener) std::visit(Offer{game_, *listener}, completion);
            // endEvent stands on the left because it must run after every listener; the other way
            // round, a false `stayed` would skip it.
            stayed = endEvent() && stayed;
        }
    }
    return stayed;
}

bool Engine::fireAlarms() {
    for (Instance& instance : world.takersOf(Event::alarm)) {
        // Existence is tested again for each alarm, since the previous handler may have destroyed
        // the instance.
        for (int alarm = 0; alarm < Instance::alarmCount && instance.exists(); ++alarm) {
            if (!world.takeDueAlarm(instance, alarm)) continue;
            instance.onAlarm(game_, alarm);
            if (!endEvent()) return false;
        }
    }
    return true;
}

bool Engine::dispatch(Event event, void (Instance::*handler)(Game&)) {
    for (Instance& instance : world.takersOf(event)) {
        (instance.*handler)(game_);
        if (!endEvent()) return false;
    }
    return true;
}

Vec2 Engine::pointerInRoom() const {
    return screen.displayToRoom(input.position(Pointer::first), platform.host.displaySize());
}

Vec2 Engine::pointerInGui() const {
    return screen.displayToGui(input.position(Pointer::first), platform.host.displaySize());
}

DateTime Engine::now() const {
    return DateTime::fromSeconds(platform.clock.unixTime() + platform.clock.localOffset());
}

DateTime Engine::nowUtc() const {
    return DateTime::fromSeconds(platform.clock.unixTime());
}

const Sprite* Engine::addPicture(std::shared_ptr<const Image> image) {
    LoadedPicture& picture = pictures_.emplace_back();
    picture.image = std::move(image);
    // The image must not be null, so a failed PictureEvent has to be turned away before this call.
    const auto [width, height] = picture.image->size;
    picture.sprite = {.name = "loaded",
                      .width = width,
                      .height = height,
                      .shape = {0, 0, width, height},
                      .frames = {&picture.corner, 1},
                      .image = picture.image.get()};
    return &picture.sprite;
}

}  // namespace omb
