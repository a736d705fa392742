#include "editor/shared/level_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/json.h"
#include "core/signed_request.h"

namespace omb {
namespace {

/// Builds the rows as the answer is read, and nothing else of it: whatever an entry carries besides its name
/// and its id costs only the reading.
class ListReader : public nlohmann::json_sax<nlohmann::json> {
public:
    LevelList list;

    /// `cutAt` is the length of an answer that was cut, or nothing.
    explicit ListReader(std::optional<std::size_t> cutAt) : cutAt_(cutAt) {}

    bool isList() const { return isList_; }
    /// Whether the reading stopped only because the answer did.
    bool reachedCut() const { return reachedCut_; }

    bool null() override { return value(); }
    bool boolean(bool /*value*/) override { return value(); }
    bool number_integer(number_integer_t /*value*/) override { return value(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return value(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return value(); }
    bool binary(binary_t& /*value*/) override { return value(); }

    bool string(string_t& text) override {
        if (isEntryMember()) {
            if (member_ == Member::name) name_ = std::move(text);
            if (member_ == Member::id) id_ = std::move(text);
        }
        return value();
    }

    bool key(string_t& key) override {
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

    bool start_object(std::size_t /*elements*/) override {
        if (depth_ == 0) topIsObject_ = true;
        if (isListElement()) {
            inEntry_ = true;
            name_.reset();
            id_.reset();
        }
        value();
        return open();
    }

    bool end_object() override {
        --depth_;
        if (inEntry_ && isListElement()) {
            inEntry_ = false;
            keepEntry();
        }
        return true;
    }

    bool start_array(std::size_t /*elements*/) override {
        if (depth_ == 0 || (depth_ == 1 && awaitingDefault_)) {
            isList_ = true;
            listDepth_ = depth_ + 1;
        }
        value();
        return open();
    }

    bool end_array() override {
        --depth_;
        if (depth_ + 1 == listDepth_) listDepth_ = 0;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        reachedCut_ = cutAt_ && position >= *cutAt_;
        return false;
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
        list = {};
    }

    void keepEntry() {
        const bool usable = name_ && id_ && !name_->empty() && !id_->empty() && id_->size() <= longestId;
        if (!usable) return;
        list.names.push_back(std::move(*name_));
        list.ids.push_back(std::move(*id_));
    }

    std::optional<std::size_t> cutAt_;
    bool reachedCut_ = false;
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

std::optional<LevelList> decodeLevelList(std::string_view answer, bool cut) {
    ListReader reader{cut ? std::optional{answer.size()} : std::nullopt};
    const bool read = nlohmann::json::sax_parse(answer, &reader) || reader.reachedCut();
    if (!read || !reader.isList()) return std::nullopt;
    return std::move(reader.list);
}

void SHARED_levelList_GetLevelNames(const LevelList& answer, std::vector<std::string>& list) {
    list = answer.names;
}

void SHARED_levelList_GetLevelURLS(const LevelList& answer, std::vector<std::string>& list) {
    list = answer.ids;
}

}  // namespace omb
