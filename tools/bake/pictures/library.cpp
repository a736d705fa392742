/*
 * Cuts source lines into blocks, files them by name and turns each into a picture or typeface on
 * demand. `add` feeds `addBlock`, which stores only lines; `picture` and `typeface` work on these
 * later and keep the result for the next request. Painting is handed the library itself, so a
 * picture can ask for others while it is being made, and `beingPainted_` holds the names that are
 * under way.
 */
#include "bake/pictures/library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "bake/pictures/painter.h"

namespace omb {
namespace {

constexpr std::pair<std::string_view, BlockKind> openings[] = {
    {"picture", BlockKind::picture}, {"part", BlockKind::part}, {"localised", BlockKind::localised},
    {"ground", BlockKind::ground},   {"font", BlockKind::font}, {"lettering", BlockKind::lettering},
};

std::optional<BlockKind> acceptOpening(Words& words) {
    for (const auto& [keyword, kind] : openings)
        if (words.accept(keyword)) return kind;
    return std::nullopt;
}

bool opensBlock(const SourceLine& line) {
    Words words(line);
    return acceptOpening(words).has_value();
}

bool isIdentifier(std::string_view name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

void Library::add(const std::vector<SourceLine>& lines) {
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts past `first`, so each block has at least one line and the loop moves
        // on even when the first line opens nothing.
        const auto end = std::find_if(first + 1, lines.end(), opensBlock);
        try {
            addBlock({first, end});
        } catch (const SourceError& error) {
            faults_.emplace_back(error.what());
        }
        first = end;
    }
}

void Library::addBlock(const std::vector<SourceLine>& lines) {
    const SourceLine& opening = lines.front();
    Words words(opening);
    const std::optional<BlockKind> kind = acceptOpening(words);
    if (!kind) opening.fail("this line belongs to no block");
    const std::string base = words.word("a name");
    if (!isIdentifier(base)) opening.fail(fmt::format("'{}' cannot be a name in C++", base));

    const auto requireFree = [&](const std::string& name) {
        const auto other = blocks_.find(name);
        if (other == blocks_.end()) return;
        const SourceLine& first = other->second.lines.front();
        opening.fail(fmt::format("{} is there already, at {}:{}", base, first.file, first.number));
    };
    requireFree(base);
    // A localised block stores its first language before the others, so this one name tells
    // whether `base` is taken by such a block.
    requireFree(fmt::format("{}_{}", base, captionLanguages.front()));
    if (kind != BlockKind::localised) {
        blocks_[base] = {*kind, base, "", lines};
        return;
    }
    for (const std::string_view language : captionLanguages) {
        const std::string name = fmt::format("{}_{}", base, language);
        requireFree(name);
        blocks_[name] = {*kind, base, std::string(language), lines};
    }
}

const Picture& Library::picture(const std::string& name, const SourceLine& user) {
    if (const auto done = pictures_.find(name); done != pictures_.end()) return done->second;
    const auto block = blocks_.find(name);
    if (block == blocks_.end() || block->second.isFont())
        user.fail(fmt::format("there is no picture {}", name));
    // A name still in the set has been reached again through its own painting, which would
    // otherwise recurse without end.
    if (!beingPainted_.insert(name).second) user.fail(fmt::format("{} is made from itself", name));
    try {
        // The right side runs first, so a failure leaves no empty picture behind. Map entries stay
        // put, so the returned reference survives later additions.
        pictures_[name] = paintBlock(block->second, *this);
    } catch (const SourceError&) {
        // Without this a second request would report a cycle in place of the real fault.
        beingPainted_.erase(name);
        throw;
    }
    beingPainted_.erase(name);
    return pictures_[name];
}

// Needs no guard against cycles, since a typeface is read from its own block's lines alone.
const Typeface& Library::typeface(const std::string& name, const SourceLine& user) {
    if (const auto done = typefaces_.find(name); done != typefaces_.end()) return done->second;
    const auto block = blocks_.find(name);
    if (block == blocks_.end() || !block->second.isFont())
        user.fail(fmt::format("there is no font {}", name));
    return typefaces_[name] = readTypeface(block->second.lines);
}

}  // namespace omb
