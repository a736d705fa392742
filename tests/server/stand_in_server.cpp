/*
 * Runs an HTTP server on loopback that plays both the level service and the maker's site, and that
 * can be told to fail. Each request is noted in the shared state and then answered by a fault, a
 * fixed answer, the level service or the site, in that order. The handlers and the tests take the
 * same mutex before they touch the state, the tests by way of the Access that the arrow operator
 * returns. The port is bound in the constructor, so the address holds as soon as that returns.
 */
#include "server/stand_in_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <random>
#include <thread>

namespace omb {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr int notFound = 404;
constexpr int unavailable = 503;
/// Far deeper than an answer may be nested, but short enough for the game's smallest bound on an answer's
/// size, so that it is the depth that gets the answer refused.
constexpr std::size_t floodDepth = 8'000;
constexpr std::chrono::milliseconds pause{1};

constexpr const char* errorPage = "<!DOCTYPE html>\n<html><body><h1>Back soon</h1></body></html>\n";

/// The body that a fault puts in the place of every answer, if it does.
std::optional<Page> faultyPage(Fault fault) {
    switch (fault) {
        case Fault::emptyAnswer: return Page{};
        case Fault::html: return Page{errorPage, "text/html"};
        case Fault::brokenJson: return Page{R"({"i":"7","r":1000,"he":3,"co":)"};
        // The brackets are balanced and the text is well-formed JSON; with the outer object it is
        // 8,001 levels deep.
        case Fault::deepJson:
            return Page{R"({"i":"7","x":)" + std::string(floodDepth, '[') + std::string(floodDepth, ']') +
                        "}"};
        // The remaining faults replace no body here: serve and pageFor deal with them.
        default: return std::nullopt;
    }
}

std::optional<Page> levelPage(LevelService& service, const httplib::Request& request) {
    // A known map id wins over a list order. With neither, the result is nullopt and the game gets
    // a 404.
    if (const SharedLevel* level = service.findLevel(request.get_param_value("map"))) return Page{level->map};
    const auto list = service.list(request.get_param_value("list"));
    return list ? std::optional{Page{*list, "application/json"}} : std::nullopt;
}

std::optional<Page> pageFor(ServerState& state, const httplib::Request& request,
                            const ReceivedRequest& noted) {
    if (auto page = faultyPage(state.fault)) return page;
    if (state.fixedAnswers.contains(noted.path)) return Page{state.fixedAnswers.at(noted.path)};
    if (request.method == "POST") {
        // The fields are empty when verify has refused the request, so a wrongly signed one gets
        // "KO" and never reaches the service.
        return Page{noted.fields.empty() ? "KO" : state.service.answer(noted.path, noted.fields)};
    }
    if (noted.path == "omv2/") return levelPage(state.service, request);

    auto page = state.site.page(noted.path);
    if (page && page->type == "image/png" && state.fault == Fault::brokenPicture) {
        // The type stays image/png, so the damage shows only when the picture is decoded.
        page->body.resize(page->body.size() / 2);
    }
    return page;
}

void cutOff(httplib::Response& response) {
    constexpr std::string_view start = R"({"i":"7"})";
    // Promises twice what it sends, 18 bytes for the 9 of the start. Returning false then makes
    // the library drop the connection, so the game sees an answer that ends too early.
    response.set_content_provider(2 * start.size(), "text/plain",
                                  [start](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(start.data(), start.size());
                                      return false;
                                  });
}

}  // namespace

class StandInServer::Listener {
public:
    explicit Listener(int wantedPort) {
        // Eight random hex digits for each server; settings hands the same salt out as
        // "json_secureWord".
        state.service.salt = fmt::format("{:08x}", std::random_device{}());
        // Must come before the binding, because the socket options are applied when the socket is
        // made.
        route();
        if (wantedPort == 0) {
            port = http_.bind_to_any_port(loopback);
        } else if (http_.bind_to_port(loopback, wantedPort)) {
            port = wantedPort;
        }
        // A failed bind_to_any_port gives a negative number and a failed bind_to_port leaves 0, so
        // one test covers both. No thread has been started yet that would have to be joined.
        if (port <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));

        thread_ = std::thread{[this] { http_.listen_after_bind(); }};
        // A server that is not running yet would miss the call to stop.
        while (!http_.is_running()) std::this_thread::sleep_for(pause);
    }

    ~Listener() {
        // Has to be set before the join: a handler held back by Fault::slow leaves its loop only
        // when the fault changes or this is true.
        closing_ = true;
        http_.stop();
        thread_.join();
    }

    int port = 0;
    // Recursive, since one statement may use the arrow operator twice on the same thread, and each
    // Access keeps its lock until the statement ends.
    std::recursive_mutex mutex;
    ServerState state;

private:
    void route() {
        // An idle connection would hold up the end of a test.
        http_.set_keep_alive_max_count(1);
        // By default a second server could share the port, and get every other request.
        http_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, "", response);
        });
        // The body is read here, since the library takes it for a form and refuses a long one.
        http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, std::size_t count) {
                body.append(data, count);
                return true;
            });
            serve(request, body, response);
        });
    }

    void serve(const httplib::Request& request, std::string_view body, httplib::Response& response) {
        std::unique_lock lock{mutex};
        ReceivedRequest noted{request.path.substr(1)};
        if (const auto mark = request.target.find('?'); mark != std::string::npos) {
            noted.query = request.target.substr(mark + 1);
        }
        noted.fields = state.service.verify(noted.path, body).value_or(Fields{});
        // Noted before any fault is looked at, so requests that fail can be counted too.
        state.requests.push_back(noted);

        while (state.fault == Fault::slow && !closing_) {
            // The lock is given up during each pause, or no test could reach the state to change
            // the fault. It is held again whenever the fault is read.
            lock.unlock();
            std::this_thread::sleep_for(pause);
            lock.lock();
        }
        if (state.fault == Fault::down || closing_) {
            response.status = unavailable;
        } else if (state.fault == Fault::cutOff) {
            cutOff(response);
        } else if (const auto page = pageFor(state, request, noted)) {
            response.set_content(page->body, page->type);
        } else {
            response.status = notFound;
        }
    }

    httplib::Server http_;
    std::atomic<bool> closing_ = false;
    std::thread thread_;
};

StandInServer::StandInServer(int port) : listener_(std::make_unique<Listener>(port)) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::address() const {
    return fmt::format("http://{}:{}/", loopback, listener_->port);
}

std::map<std::string, std::string, std::less<>> StandInServer::settings() const {
    return {
        {"makerServer", address()}, {"json_server", address()}, {"json_secureWord", (*this)->service.salt}};
}

// Even a const server hands out a state that can be changed, as constness stops at the unique_ptr.
StandInServer::Access StandInServer::operator->() const {
    return {std::unique_lock{listener_->mutex}, &listener_->state};
}

std::vector<ReceivedRequest> StandInServer::received(std::string_view path) const {
    // Kept under a name so that the lock lasts while the requests are copied.
    const Access state = operator->();
    std::vector<ReceivedRequest> found = state->requests;
    std::erase_if(found, [&](const ReceivedRequest& request) { return request.path != path; });
    return found;
}

}  // namespace omb
