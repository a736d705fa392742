#include <benchmark/benchmark.h>
#include <httplib.h>

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "bench_game.h"
#include "core/json.h"
#include "core/signed_request.h"
#include "editor/shared/browser.h"
#include "editor/shared/level_list.h"

namespace omb {
namespace {

/// A list that fills the bound with the same entry over and over.
std::string listOf(std::string_view entry) {
    std::string list = "[";
    while (list.size() + entry.size() + 1 < mostListBytes) {
        list += entry;
        list += ',';
    }
    list.back() = ']';
    return list;
}

/// Arrays within arrays, as deep as an answer may go, counting the list around them.
std::string nestedToTheDeepest() {
    const int arrays = deepestJsonNesting - 1;
    return std::string(arrays, '[') + std::string(arrays, ']');
}

/// As many rows of the longest names and ids as the bound holds, each id telling its row apart.
std::string longestRows() {
    std::string name;
    for (int character = 0; character < 64; ++character) name += "é";
    const auto entry = [&](int row) {
        std::string id = std::to_string(row);
        id.resize(longestId, 'f');
        return nlohmann::json{{"n", name}, {"url", id}}.dump();
    };
    std::string list = "[";
    for (int row = 0; list.size() + entry(row).size() + 1 < mostListBytes; ++row) list += entry(row) + ",";
    list.back() = ']';
    return list;
}

/// That many rows, each with an id of its own.
std::string rows(int count) {
    std::string list = "[";
    for (int row = 0; row < count; ++row) list += R"({"n":"Zoo","url":")" + std::to_string(row) + R"("},)";
    list.back() = ']';
    return list;
}

/// As many rows as the bound holds of names and ids that a server might give: names of a few words, and ids
/// of 32 hex digits, too long to be kept in place.
std::string honestRows() {
    const auto entry = [](int row) {
        return fmt::format(R"({{"n":"Castle of {}","url":"{:032x}"}})", row, row * 2'654'435'761U);
    };
    std::string list = "[";
    for (int row = 0; list.size() + entry(row).size() + 1 < mostListBytes; ++row) list += entry(row) + ",";
    list.back() = ']';
    return list;
}

/// The slowest frame from one that drops the list shown, as a sort press does, through the one in which the
/// browser receives that answer, to the one that shows it.
void listFrames(benchmark::State& state, const std::string& answer) {
    BenchGame bench;
    bench.enter(rm_levelSelectionShare);
    bench.step();
    auto& con = *bench.globals().CONTROLLER->as<con_levelSelectionShare>();
    int frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::chrono::duration<double> longest{0};
        const auto timeFrame = [&] {
            const auto start = std::chrono::steady_clock::now();
            bench.step();
            longest =
                std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        };
        bench.game().world.destroy(con.dragMenuObj);
        timeFrame();
        bench.machine.completions.post(WebEvent{.id = con.http_data, .body = answer});
        for (frames = 0; frames == 0 || con.http_dataReader; ++frames) timeFrame();
        state.SetIterationTime(longest.count());
    }
    state.counters["rows"] = static_cast<double>(con.lvls_urlList.size());
    state.counters["bytes"] = static_cast<double>(answer.size());
    state.counters["frames"] = frames;
}
#define LIST_FRAMES(name, answer) \
    BENCHMARK_CAPTURE(listFrames, name, answer)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5)
// Numbers take the longest to read of anything that a byte can start.
LIST_FRAMES(numbers, listOf("1.5"));
LIST_FRAMES(integers, listOf("0"));
LIST_FRAMES(brackets, listOf(nestedToTheDeepest()));
LIST_FRAMES(emptyEntries, listOf("{}"));
LIST_FRAMES(members, listOf(R"({"a":0,"b":"","c":null,"d":[],"e":{}})"));
LIST_FRAMES(escapes, listOf(R"("\u00e9\ud83d\ude00\n")"));
LIST_FRAMES(unusableRows, listOf(R"({"n":"a","url":""})"));
LIST_FRAMES(rows, listOf(R"({"n":"a","url":"1"})"));
LIST_FRAMES(longestRows, longestRows());
LIST_FRAMES(honestRows, honestRows());
LIST_FRAMES(fiftyThousandRows, rows(50'000));

/// Serves one answer to every request for a list, on loopback, for as long as it lives.
class ListServer {
public:
    explicit ListServer(std::string answer) : answer_(std::move(answer)) {
        http_.Get("/omv2/", [this](const httplib::Request& /*request*/, httplib::Response& response) {
            response.set_content(answer_, "application/json");
        });
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread{[this] { http_.listen_after_bind(); }};
    }
    ~ListServer() {
        http_.stop();
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/omv2/"; }

private:
    std::string answer_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

/// The longest frame from the request for an answer larger than the bound to the list of its beginning,
/// through the real web client. The frames between wait as long as a frame lasts, so that the answer comes in
/// as it would.
void cutListFrames(benchmark::State& state, const std::string& answer) {
    constexpr auto frame = std::chrono::microseconds{1'000'000 / 30};
    constexpr int mostFrames = 10 * 30;
    const ListServer server{answer};
    BenchGame bench;
    bench.globals().sharedLevelServerUrl = server.address();
    bench.enter(rm_levelSelectionShare);
    auto& con = *bench.globals().CONTROLLER->as<con_levelSelectionShare>();
    for ([[maybe_unused]] auto _ : state) {
        SHARED_getLevelList(bench.game(), "Random");
        bench.game().world.destroy(con.dragMenuObj);
        std::chrono::duration<double> longest{0};
        int frames = 0;
        for (; !con.dragMenuObj && frames < mostFrames; ++frames) {
            std::this_thread::sleep_for(frame);
            const auto start = std::chrono::steady_clock::now();
            bench.step();
            longest =
                std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        }
        if (frames == mostFrames) state.SkipWithError("no list was shown");
        state.SetIterationTime(longest.count());
    }
}
BENCHMARK_CAPTURE(cutListFrames, rowsPastTheBound, rows(1'300'000))
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(cutListFrames, notesPastTheBound,
                  R"([{"n":"Zoo","url":"1","x":")" + std::string(mostListBytes + (8 << 20), ' ') + "\"}]")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
}  // namespace omb
