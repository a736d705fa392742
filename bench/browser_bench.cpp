#include <benchmark/benchmark.h>
#include <httplib.h>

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

/// The frame in which the browser receives that answer.
void listArrivesFrame(benchmark::State& state, const std::string& answer) {
    BenchGame bench;
    bench.enter(rm_levelSelectionShare);
    bench.step();
    const auto& con = *bench.globals().CONTROLLER->as<con_levelSelectionShare>();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        bench.machine.completions.post(WebEvent{.id = con.http_data, .body = answer});
        state.ResumeTiming();
        bench.step();
    }
    state.counters["rows"] = static_cast<double>(con.lvls_urlList.size());
    state.counters["bytes"] = static_cast<double>(answer.size());
}
// Numbers take the longest to read of anything that a byte can start.
BENCHMARK_CAPTURE(listArrivesFrame, numbers, listOf("1.5"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, integers, listOf("0"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, brackets, listOf(nestedToTheDeepest()))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, emptyEntries, listOf("{}"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, members, listOf(R"({"a":0,"b":"","c":null,"d":[],"e":{}})"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, unusableRows, listOf(R"({"n":"a","url":""})"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, rows, listOf(R"({"n":"a","url":"1"})"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, longestRows, longestRows())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listArrivesFrame, fiftyThousandRows, rows(50'000))->Unit(benchmark::kMicrosecond);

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
BENCHMARK_CAPTURE(cutListFrames, rows260000, rows(260'000))
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(cutListFrames, eightMegabytes,
                  R"([{"n":"Zoo","url":"1","x":")" + std::string(8 << 20, ' ') + "\"}]")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
}  // namespace omb
