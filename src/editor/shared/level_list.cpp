#include "editor/shared/level_list.h"

#include <algorithm>

#include "core/json.h"
#include "core/json_stream.h"
#include "core/signed_request.h"

namespace omb {
namespace {

/// Builds the rows as the answer is read, and nothing else of it: whatever an entry carries besides its name
/// and its id costs only the reading.
class ListReader : public JsonEvents {
public:
    LevelList list;

    bool isList() const { return isList_; }

    bool scalar() override { return value(); }

    bool wantsText() const override { return isEntryMember() && member_ != Member::other; }

    bool string(std::string& text) override {
        if (isEntryMember()) {
            if (member_ == Member::name) name_ = std::move(text);
            if (member_ == Member::id) id_ = std::move(text);
        }
        return value();
    }

    bool key(std::string& key) override {
        if (depth_ == 1 && topIsObject_) {
            awaitingDefault_ = key == "default";
            // As with any member given twice, the last one counts.
            if (awaitingDefault_) forgetList();
        }
        if (isEntryMember()) {
            member_ = key == "n" ? Member::name : key == "url" ? Member::id : Member::other;
            if (member_ == Member::name) name_.reset();
            if (member_ == Member::id) id_.reset();
        }
        return true;
    }

    bool startObject() override {
        if (depth_ == 0) topIsObject_ = true;
        if (isListElement()) {
            inEntry_ = true;
            name_.reset();
            id_.reset();
        }
        value();
        return open();
    }

    bool endObject() override {
        --depth_;
        if (inEntry_ && isListElement()) {
            inEntry_ = false;
            keepEntry();
        }
        return true;
    }

    bool startArray() override {
        if (depth_ == 0 || (depth_ == 1 && awaitingDefault_)) {
            isList_ = true;
            listDepth_ = depth_ + 1;
        }
        value();
        return open();
    }

    bool endArray() override {
        --depth_;
        if (depth_ + 1 == listDepth_) listDepth_ = 0;
        return true;
    }

private:
    enum class Member { other, name, id };

    bool open() { return ++depth_ <= deepestJsonNesting; }
    bool isListElement() const { return listDepth_ > 0 && depth_ == listDepth_; }
    bool isEntryMember() const { return inEntry_ && depth_ == listDepth_ + 1; }

    /// Whatever value comes has been the one awaited.
    bool value() {
        if (depth_ == 1) awaitingDefault_ = false;
        return true;
    }

    void forgetList() {
        isList_ = false;
        list.names.clear();
        list.ids.clear();
        list.namesToShow.clear();
    }

    void keepEntry() {
        const bool usable = name_ && id_ && !name_->empty() && !id_->empty() && id_->size() <= longestId;
        if (!usable) return;
        list.namesToShow.push_back(*name_);
        list.names.push_back(std::move(*name_));
        list.ids.push_back(std::move(*id_));
    }

    int depth_ = 0;
    bool topIsObject_ = false;
    bool awaitingDefault_ = false;
    bool isList_ = false;
    /// How deep the entries of the list lie; 0 while no list is open.
    int listDepth_ = 0;
    bool inEntry_ = false;
    Member member_ = Member::other;
    std::optional<std::string> name_;
    std::optional<std::string> id_;
};

}  // namespace

std::string_view orderWord(std::string_view orderName) {
    const auto* order = std::ranges::find(listOrders, orderName, &ListOrder::name);
    return order == std::end(listOrders) ? "" : order->word;
}

struct LevelListReader::State {
    ListReader rows;
    JsonStream stream{rows};
};

LevelListReader::LevelListReader(std::size_t answerBytes) : state_(std::make_unique<State>()) {
    // Room for as many rows as the answer can hold, so that they never move as they grow: a move of them
    // all would hold up a frame. What no row fills is never touched, and so takes no memory.
    constexpr std::size_t leastRowBytes = std::string_view{R"({"n":"a","url":"1"},)"}.size();
    const std::size_t mostRows = answerBytes / leastRowBytes + 1;
    state_->rows.list.names.reserve(mostRows);
    state_->rows.list.ids.reserve(mostRows);
    state_->rows.list.namesToShow.reserve(mostRows);
}
LevelListReader::~LevelListReader() = default;

bool LevelListReader::read(std::string_view bytes) {
    return state_->stream.read(bytes);
}

std::optional<LevelList> LevelListReader::finish(bool cut) {
    const bool read = cut ? !state_->stream.broken() : state_->stream.end();
    if (!read || !state_->rows.isList()) return std::nullopt;
    return std::move(state_->rows.list);
}

std::optional<LevelList> decodeLevelList(std::string_view answer, bool cut) {
    LevelListReader reader{answer.size()};
    reader.read(answer);
    return reader.finish(cut);
}

void SHARED_levelList_GetLevelNames(LevelList& answer, std::vector<std::string>& list) {
    list = std::move(answer.names);
}

void SHARED_levelList_GetLevelURLS(LevelList& answer, std::vector<std::string>& list) {
    list = std::move(answer.ids);
}

}  // namespace omb
