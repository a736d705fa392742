/*
 * Runs the web client against real servers on the loopback address and checks what arrives in the
 * completions: bodies, statuses, pictures and failures. The fixture serves routes that greet,
 * redirect, hang, trickle or never stop, from a thread of its own. In the usual course a test
 * starts a request, keeps its id, lets the client work until it is idle and takes the one event,
 * which must carry that id. Handlers run on the server's threads, so the counter and the flag that
 * they share with the tests are atomic.
 */
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

#include "platform/curl_web.h"
#include "platform/fixtures.h"
#include "platform/owned.h"
#include "platform/sdl_codec.h"

namespace omb {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

/// Serves on a free port of this machine for as long as it lives.
class Listener {
public:
    // The port is bound before the thread starts, so its number is known at once and the thread
    // only has to listen. Waiting until the server runs means that requests are served as soon as
    // this returns, and that the destructor's stop() finds a running server.
    explicit Listener(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind() return, so that the thread, which is joined as the members are
    // destroyed, can end.
    ~Listener() { server_.stop(); }

    int port() const { return port_; }

private:
    // Borrowed, so the server has to outlive this object.
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

struct WebClient : testing::Test {
    Completions completions;
    SdlCodec codec;
    std::atomic<int> greetings = 0;
    std::atomic<bool> ended = false;
    httplib::Server server;
    // The routes are in place before serving begins. Members are destroyed in reverse order: first
    // the client, then the listener, which joins the server's thread, and only then the server and
    // the values that its handlers read.
    Listener listener{withRoutes(server)};
    CurlWeb web{completions, codec};

    // Frees the handlers that sleep in /hang and /trickle. This runs before any member is
    // destroyed; without it they would loop for ever and keep the listener from finishing.
    ~WebClient() override { ended = true; }

    // Returns the server it was given, so that the call fits into an initialiser. The TLS server
    // of the certificate test gets the same routes, and both servers count in greetings.
    httplib::Server& withRoutes(httplib::Server& routes) {
        const auto greet = [this](const Request& request, Response& response) {
            ++greetings;
            response.set_content("hello " + request.body, "text/plain");
        };
        const auto redirect = [](const Request& request, Response& response) {
            // Status 307 asks for the same method and body at the new address, so a post that was
            // followed would still arrive as a post and be counted.
            response.set_redirect(request.get_param_value("to"), 307);
        };
        routes.Get("/hello", greet).Post("/hello", greet).Get("/go", redirect).Post("/go", redirect);
        // Leads back to itself, so only a limit on redirects can end the request.
        routes.Get("/circle", [](const Request&, Response& response) { response.set_redirect("/circle"); });
        routes.Get("/picture", [this](const Request& request, Response& response) {
            const Size size{std::stoi(request.get_param_value("w")), std::stoi(request.get_param_value("h"))};
            response.set_content(codec.encodePng(*paint(size, [](int, int) { return colors::red; })),
                                 "image/png");
        });
        routes.Get("/bytes", [](const Request& request, Response& response) {
            response.set_content(std::string(std::stoul(request.get_param_value("n")), 'x'), "text/plain");
        });
        // Keeps one of the server's threads busy and sends nothing until the fixture ends.
        routes.Get("/hang", [this](const Request&, Response&) {
            while (!ended) std::this_thread::sleep_for(5ms);
        });
        // "n" bytes at "rate" bytes a second; after "stall" bytes, if given, nothing more.
        routes.Get("/trickle", [this](const Request& request, Response& response) {
            const std::size_t length = std::stoul(request.get_param_value("n"));
            const std::size_t rate = std::stoul(request.get_param_value("rate"));
            const std::size_t stall =
                request.has_param("stall") ? std::stoul(request.get_param_value("stall")) : length;
            const auto start = std::chrono::steady_clock::now();
            response.set_content_provider(
                length, "text/plain",
                [this, length, rate, stall, start](std::size_t sent, std::size_t, auto& sink) {
                    while (sent >= stall && !ended) std::this_thread::sleep_for(5ms);
                    // Paced by the total sent since the start, so delays do not add up: at a rate
                    // of 50,000, the chunk after the first 5000 bytes goes out 100 ms after the
                    // start.
                    std::this_thread::sleep_until(start + std::chrono::microseconds{sent * 1'000'000 / rate});
                    // A tenth of a second's worth, cut to end exactly at the length or at the
                    // stall. With a rate of 50,000 and a stall of 20,000, the fourth chunk of 5000
                    // is the last.
                    const std::string chunk(std::min({rate / 10, length - sent, stall - sent}), 'x');
                    // False makes the server give the answer up, which ends a stalled one when the
                    // fixture goes.
                    return !ended && sink.write(chunk.data(), chunk.size());
                });
        });
        routes.Get("/endless", [](const Request&, Response& response) {
            // Chunked, so no length is announced and the client can notice the excess only while
            // the bytes come in.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        return routes;
    }

    /// Requests that expect no more than this.
    static constexpr std::size_t enough = 100'000;
    static constexpr Size place{16, 16};

    std::string at(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", listener.port(), path);
    }

    template <class Event = WebEvent>
    Event outcome(RequestId id) {
        // With nothing left under way, the count shows that the request gave one event, neither
        // none nor two.
        web.waitUntilIdle();
        EXPECT_EQ(completions.count(), 1U);
        // Throws if the event is of another type, so naming the type also checks the kind of
        // answer.
        auto event = std::get<Event>(completions.take());
        EXPECT_EQ(event.id, id);
        return event;
    }
};

TEST_F(WebClient, GetsPostsAndLoadsPicturesOnThisMachineWithoutAProxy) {
    // A client that heeded these variables would go to port 1 instead of the server, since the
    // exceptions name only another host.
    const ScopedVariable proxy{"http_proxy", "http://127.0.0.1:1"};
    const ScopedVariable exceptions{"no_proxy", "example.org"};
    EXPECT_EQ(outcome(web.get(at("/hello"), enough)).body, "hello ");
    EXPECT_EQ(outcome(web.get(at("/go?to=/hello"), enough)).body, "hello ");
    // The quotes, the ampersand, the plus sign and the é must arrive byte for byte, with no form
    // encoding on the way.
    EXPECT_EQ(outcome(web.post(at("/hello"), R"(u={"n":"é & +"})", enough)).body, R"(hello u={"n":"é & +"})");
    EXPECT_EQ(outcome(web.post(at("/hello"), {}, enough)).status, WebEvent::complete);

    const auto picture = outcome<PictureEvent>(web.loadPicture(at("/picture?w=3&h=2"), place));
    ASSERT_TRUE(picture.image);
    EXPECT_EQ(pixel(*picture.image, 2, 1), colors::red);
    // The request itself succeeds, but a greeting cannot be decoded as a picture, and that too has
    // to end in a failure.
    EXPECT_LT(outcome<PictureEvent>(web.loadPicture(at("/hello"), place)).status, 0);
}

TEST_F(WebClient, WhatGoesWrongIsOneFailureWithNoBody) {
    const ScratchFolder folder;
    const std::string file = "file://" + folder.put("private", "private").string();
    // The file exists and can be read, so only its scheme speaks against it, both when asked for
    // directly and behind a redirect. /endless delivers bytes before it breaks the limit, and none
    // of them may show in the event.
    for (const std::string& url : {std::string{},
                                   file,
                                   at("/go?to=" + file),
                                   at("/absent"),
                                   at("/endless"),
                                   at("/circle"),
                                   {"127.0.0.1/hello"},
                                   {"http://127.0.0.1:1/"}}) {
        const WebEvent event = outcome(web.get(url, enough));
        EXPECT_TRUE(event.failed()) << url;
        EXPECT_EQ(event.body, "") << url;
    }
}

TEST_F(WebClient, AnAnswerLargerThanItsRequestExpectsFailsOrIsCutWhereItAsked) {
    const auto bytes = [&](std::size_t count, std::size_t most) {
        return outcome(web.get(at(fmt::format("/bytes?n={}", count)), most));
    };
    // The limit is inclusive: 5000 bytes pass where 5000 are expected, and one more fails.
    EXPECT_EQ(bytes(5000, 5000).body.size(), 5000);
    EXPECT_TRUE(bytes(5001, 5000).failed());
    for (const std::size_t count : {5000, 5001, 500'000}) {
        // Here the excess is no failure: the first 5000 bytes are kept and cut is set. With
        // exactly 5000 nothing is missing, so cut stays false.
        const auto beginning = outcome(web.getBeginning(at(fmt::format("/bytes?n={}", count)), 5000));
        EXPECT_EQ(beginning.status, WebEvent::complete) << count;
        EXPECT_EQ(beginning.body, std::string(5000, 'x')) << count;
        EXPECT_EQ(beginning.cut, count > 5000) << count;
    }
    EXPECT_TRUE(outcome(web.getBeginning(at("/absent"), 5000)).failed());
    // The answer is "hello " and the 100 bytes sent, 106 in all, where 50 are expected.
    EXPECT_TRUE(outcome(web.post(at("/hello"), std::string(100, 'x'), 50)).failed());

    const auto picture = [&](Size size) {
        return outcome<PictureEvent>(
            web.loadPicture(at(fmt::format("/picture?w={}&h={}", size.width, size.height)), place));
    };
    EXPECT_EQ(picture(place).image->size, place);
    // One pixel too many in either direction, so that width and height are each shown to be
    // checked.
    for (const Size larger : {Size{17, 16}, Size{16, 17}}) {
        const auto refused = picture(larger);
        EXPECT_LT(refused.status, 0);
        EXPECT_FALSE(refused.image);
    }
}

TEST_F(WebClient, APostIsNeitherRedirectedNorSentOutInTheClear) {
    EXPECT_TRUE(outcome(web.post(at("/go?to=/hello"), "mine", enough)).failed());
    // Counts what reached the redirect's target, which the event alone would not tell.
    EXPECT_EQ(greetings, 0);

    // Hosts that merely resemble this machine: its name or address begins a longer host name, or
    // stands before the @ as the user.
    for (const char* url : {"http://game.invalid/", "http://localhost.invalid/", "http://127.0.0.1.invalid/",
                            "http://127.0.0.1@game.invalid/"}) {
        web.post(url, "mine", enough);
        // Looked at without polling first, so the refusal must already be there when post()
        // returns.
        ASSERT_EQ(completions.count(), 1U) << url << " was tried";
        EXPECT_TRUE(std::get<WebEvent>(completions.take()).failed());
    }
}

TEST_F(WebClient, AServerThatHangsHoldsUpNothingAndFailsOnceItHasStalled) {
    web.get(at("/hang"), enough);
    // Started second, yet it must finish while the first is still open. The loop polls instead of
    // waiting for idleness, which would also wait for the hanging request.
    const RequestId quick = web.get(at("/hello"), enough);
    while (completions.count() == 0) web.poll();
    ASSERT_EQ(completions.count(), 1U);
    EXPECT_EQ(std::get<WebEvent>(completions.take()).id, quick);

    // Shares the completions but has a stall limit of one second, which keeps the test short.
    CurlWeb impatient{completions, codec, {}, {.stall = 1s}};
    impatient.get(at("/hang"), enough);
    impatient.waitUntilIdle();
    EXPECT_TRUE(std::get<WebEvent>(completions.take()).failed());
}

/// Listens on a free port of this machine and takes up no connection, so that the system completes each one
/// and nothing answers it.
class MuteListener {
public:
    MuteListener() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket_, 1);
        // Port 0 let the system choose; this reads back what it chose, in network byte order.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~MuteListener() { close(socket_); }
    // A copy would close the same descriptor a second time.
    MuteListener(const MuteListener&) = delete;
    MuteListener& operator=(const MuteListener&) = delete;

    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

TEST_F(WebClient, AHandshakeThatNeverEndsFailsAtTheLimitOnConnecting) {
    const MuteListener mute;
    ASSERT_NE(mute.port(), 0);
    CurlWeb impatient{completions, codec, {}, {.connect = 300ms}};
    const auto start = std::chrono::steady_clock::now();
    // The TCP connection succeeds, and over https the client then waits for a TLS answer that
    // never comes. The 300 ms have to cover this wait too, and the 5 s below leave room for a busy
    // machine.
    impatient.get(fmt::format("https://127.0.0.1:{}/", mute.port()), enough);
    impatient.waitUntilIdle();
    EXPECT_TRUE(std::get<WebEvent>(completions.take()).failed());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// The longest list and the longest map on a slow link: each takes longer than any limit on a request's whole
// time could allow, and comes whole. An answer that stops in the middle fails at the game's own limits.
TEST_F(WebClient, AnAnswerThatComesSlowlyButSteadilyComesWholeAndOneThatStallsFails) {
    constexpr std::size_t longestList = 1 << 20;
    constexpr std::size_t longestMap = 1'280'064;
    // At these rates the list takes 1,048,576 / 40,000, about 26 seconds, and the map nearly as
    // long. All three requests start before the wait, so their times overlap instead of adding up.
    const RequestId list = web.get(at(fmt::format("/trickle?n={}&rate=40000", longestList)), longestList);
    const RequestId map = web.get(at(fmt::format("/trickle?n={}&rate=50000", longestMap)), longestMap);
    const RequestId stalled = web.get(at("/trickle?n=100000&rate=50000&stall=20000"), enough);
    web.waitUntilIdle();
    // Events are queued as requests finish, so they are looked up by id; at() throws for a request
    // that gave none.
    std::map<RequestId, WebEvent> events;
    while (completions.count() > 0) {
        auto event = std::get<WebEvent>(completions.take());
        events.emplace(event.id, std::move(event));
    }
    EXPECT_EQ(events.at(list).body.size(), longestList);
    EXPECT_EQ(events.at(map).body.size(), longestMap);
    EXPECT_TRUE(events.at(stalled).failed());
}

TEST_F(WebClient, ACertificateThatNobodyVouchesForIsRefused) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    const Owned<X509, X509_free> certificate{X509_new()};
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same, so the certificate vouches for itself and leads to no
    // authority.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour from now, so the dates give no ground for refusing it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer secure{certificate.get(), key.get()};
    const Listener secureListener{withRoutes(secure)};

    const std::string url = fmt::format("https://127.0.0.1:{}/hello", secureListener.port());
    EXPECT_TRUE(outcome(web.post(url, "mine", enough)).failed());
    // The check must hold as well when a plain address leads to the server by a redirect.
    EXPECT_TRUE(outcome(web.get(at("/go?to=" + url), enough)).failed());
    EXPECT_EQ(greetings, 0);

    // The server itself is sound: a client that trusts anyone is answered.
    httplib::SSLClient trusting{"127.0.0.1", secureListener.port()};
    trusting.enable_server_certificate_verification(false);
    trusting.Get("/hello");
    EXPECT_EQ(greetings, 1);
}

}  // namespace
}  // namespace omb
