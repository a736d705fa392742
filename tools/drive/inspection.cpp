/*
 * Shows the game's globals and instances as JSON and sets globals from it. A global is found by
 * name in a table of member pointers, and `std::visit` then picks the `toJson` or `assign` that
 * fits its type. Instances are listed with a fixed set of entries, to which each adds fields of
 * its own through `describe`.
 */
#include "drive/inspection.h"

#include <fmt/core.h>

#include <limits>

namespace omb {
namespace {

using nlohmann::json;

// Holds a pointer to a member rather than an address, so one constant table serves whichever
// `Globals` is passed in.
struct Global {
    std::string_view name;
    std::variant<bool Globals::*, int Globals::*, Color Globals::*, double Globals::*, DateTime Globals::*,
                 std::string Globals::*>
        field;
};

constexpr Global globalsByName[] = {
#include "drive/globals.inc"
};

const Global& findGlobal(std::string_view name) {
    const auto* found = std::ranges::find(globalsByName, name, &Global::name);
    if (found == std::end(globalsByName))
        throw std::runtime_error(fmt::format("no number or text is named {}", name));
    return *found;
}

// Whole numbers are written without a fraction: 3.0 gives 3, while 2.5 stays as it is. Below 2^53
// the conversion is exact; larger values and infinities remain doubles. Booleans come through here
// too, as 0 or 1.
json toJson(double number) {
    constexpr double largestExact = 0x1p53;
    if (number == std::floor(number) && std::abs(number) < largestExact)
        return static_cast<std::int64_t>(number);
    return number;
}

json toJson(DateTime time) {
    return time.days;
}

json toJson(const std::string& text) {
    return text;
}

// Accepts JSON booleans as 0 and 1 for any numeric global. A bool counts as an integer type from 0
// to 1, so it takes `true` or 1 but refuses 2 and 0.5.
template <class Number>
void assign(Number& global, const json& value) {
    const double number = value.is_boolean() ? static_cast<double>(value.get<bool>()) : value.get<double>();
    using Limits = std::numeric_limits<Number>;
    // Has to precede the cast, since converting a double that is out of range to an integer is
    // undefined.
    if (number < static_cast<double>(Limits::lowest()) || number > static_cast<double>(Limits::max()) ||
        (Limits::is_integer && number != std::floor(number))) {
        throw std::runtime_error("that global cannot hold " + value.dump());
    }
    global = static_cast<Number>(number);
}

void assign(DateTime& global, const json& value) {
    global.days = value.get<double>();
}

void assign(std::string& global, const json& value) {
    global = value.get<std::string>();
}

json describe(const Instance& instance) {
    Description description{.picture = instance.sprite()};
    instance.describe(description);
    // Read only after `describe`, which may have put another picture in place of the sprite.
    const Sprite* picture = description.picture;
    json entry{{"type", instance.objectType().name}, {"x", toJson(instance.x())},
               {"y", toJson(instance.y())},          {"depth", instance.depth},
               {"visible", instance.visible},        {"sprite", picture ? json(picture->name) : json()},
               {"w", picture ? picture->width : 0},  {"h", picture ? picture->height : 0}};
    for (const auto& [name, value] : description.fields) {
        // A field that shares a name with an entry above replaces it.
        entry[std::string{name}] = std::visit([](const auto& field) { return toJson(field); }, value);
    }
    return entry;
}

}  // namespace

json getGlobal(const Globals& globals, std::string_view name) {
    return std::visit([&](auto field) { return toJson(globals.*field); }, findGlobal(name).field);
}

void setGlobal(Globals& globals, std::string_view name, const json& value) {
    std::visit([&](auto field) { assign(globals.*field, value); }, findGlobal(name).field);
}

json listInstances(const Game& game, std::string_view typeName) {
    const auto type = std::ranges::find(game.objectTypes, typeName, &ObjectType::name);
    // "all" is no type's name to look up, so `type` may be the end here. The loop below
    // dereferences it only for other names, which this test has shown to exist.
    if (typeName != "all" && type == game.objectTypes.end()) {
        throw std::runtime_error(fmt::format("no object type is named {}", typeName));
    }
    json list = json::array();
    for (const Instance& instance : typeName == "all" ? game.world.all() : game.world.each(**type)) {
        list.push_back(describe(instance));
    }
    return list;
}

}  // namespace omb
