/*
 * Carries out web requests through libcurl's multi interface and reports each result to
 * `Completions`. `start` gives a request its id, then either fails it at once or adds a transfer
 * to the list in `Client`. The transfers advance only when `poll` is called: it takes out those
 * that have ended and hands their answers to `finish`, which posts the event. Pictures are decoded
 * there too, on the thread that calls `poll`.
 */
#include "platform/curl_web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <list>

#include "platform/owned.h"
#include "platform/web_address.h"

namespace omb {
namespace {

constexpr long mostRedirects = 5;
constexpr long firstUnsuccessfulStatus = 300;
constexpr int longestWaitMilliseconds = 100;
/// Eight bytes a pixel, and room besides for a picture's notes and colour profile.
constexpr std::size_t deepestPixelBytes = 8;
constexpr std::size_t pictureNotesBytes = 64 << 10;

/// This machine, and whatever the user's environment keeps from the proxy besides.
std::string hostsWithoutProxy() {
    // `CURLOPT_NOPROXY` replaces what curl would read from the environment, so the user's list is
    // joined on here; the lower-case variable wins. A lone `*` stays as it is, because curl takes
    // it for every host only when it is the whole value.
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* hosts = std::getenv(variable)) {
            return std::string_view{hosts} == "*" ? hosts : loopback + "," + hosts;
        }
    }
    return loopback;
}

bool hasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> interfaces{first};
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking with three flags but comparing with two asks for an interface that is up,
        // running and not the loopback one.
        const bool up = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        if (up && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool isOnLoopback(const std::string& url) {
    const auto address = parseWebAddress(url);
    return address && address->loopback;
}

}  // namespace

struct CurlWeb::Transfer {
    RequestId id = 0;
    Kind kind = Kind::get;
    Bounds bounds;
    std::string body;
    bool cut = false;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};

    // curl ends the transfer unless the whole count is returned. With a bound of 10 bytes and 8
    // held, 5 more find room for 2: a request that cuts keeps those 2 and sets `cut`, any other
    // fails. An answer of exactly 10 bytes passes.
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The whole bound at once, so that the answer never moves as it grows, which for a long one would
        // hold up a frame. What it does not fill is never touched, and so takes no memory.
        if (transfer.body.empty()) transfer.body.reserve(transfer.bounds.bytes);
        const std::size_t room = transfer.bounds.bytes - transfer.body.size();
        if (count > room) {
            transfer.cut = transfer.bounds.cuts;
            if (transfer.cut) transfer.body.append(data, room);
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(data, count);
        return count;
    }

    // A write error counts as success only when `receive` caused it by cutting. The status is
    // still checked, so the cut beginning of a 404 page is a failure.
    bool succeeded(CURLcode result) const {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool received = result == CURLE_OK || (cut && result == CURLE_WRITE_ERROR);
        return received && status < firstUnsuccessfulStatus;
    }
};

struct CurlWeb::Client {
    Owned<CURLM, curl_multi_cleanup> multi;
    // A list, because curl keeps a pointer to each transfer, which must not move as others come
    // and go.
    std::list<Transfer> transfers;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
    // Handles leave the multi handle before they are cleaned up, and all are gone before
    // `curl_global_cleanup`. The members' own destructors would run only after it.
    ~Client() {
        for (const Transfer& transfer : transfers)
            curl_multi_remove_handle(multi.get(), transfer.handle.get());
        transfers.clear();
        multi.reset();
        curl_global_cleanup();
    }
};

CurlWeb::CurlWeb(Completions& completions, PictureCodec& codec, const std::vector<std::string>& addresses,
                 WebLimits limits)
    : completions_(completions),
      codec_(codec),
      limits_(limits),
      servedFromHere_(std::ranges::any_of(addresses, isOnLoopback)) {}

CurlWeb::~CurlWeb() = default;

RequestId CurlWeb::get(std::string_view url, std::size_t mostBytes) {
    return start(Kind::get, url, {mostBytes});
}

RequestId CurlWeb::getBeginning(std::string_view url, std::size_t mostBytes) {
    return start(Kind::get, url, {mostBytes, true});
}

RequestId CurlWeb::post(std::string_view url, std::string_view body, std::size_t mostBytes) {
    return start(Kind::post, url, {mostBytes}, body);
}

RequestId CurlWeb::loadPicture(std::string_view url, Size largest) {
    // A negative side counts as 0, and the sides are widened before they are multiplied. For 100
    // by 50 the bound is 5000 * 8 + 65536 = 105536 bytes.
    const auto pixels = static_cast<std::size_t>(std::max(largest.width, 0)) *
                        static_cast<std::size_t>(std::max(largest.height, 0));
    return start(Kind::picture, url, {pixels * deepestPixelBytes + pictureNotesBytes, false, largest});
}

bool CurlWeb::isConnected() {
    return servedFromHere_ || hasOutsideInterface();
}

RequestId CurlWeb::start(Kind kind, std::string_view url, Bounds bounds, std::string_view body) {
    const RequestId id = completions_.newId();
    const auto address = parseWebAddress(url);
    // A refused request still gets an id and its event, which is posted before the id is returned.
    // A post may use plain http only to this machine.
    if (!address || (kind == Kind::post && !address->https && !address->loopback)) {
        finish(id, kind, bounds.picture, std::nullopt);
        return id;
    }

    if (!client_) client_ = std::make_unique<Client>();
    Transfer& transfer = client_->transfers.emplace_back(Transfer{id, kind, bounds});
    bool ready = true;
    // Once an option fails, the rest are skipped and the request fails below. curl copies string
    // options, so the temporaries need not outlive the call.
    const auto set = [&](CURLoption option, auto value) {
        ready = ready && curl_easy_setopt(transfer.handle.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, std::string{url}.c_str());
    set(CURLOPT_PROTOCOLS_STR, address->https ? "https" : "http,https");
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_USERAGENT, "Ombrevale");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, limits_.slowestBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stall.count()));
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &transfer);
    // Otherwise a request that gives up while its host is looked up holds the frame until the lookup ends.
    set(CURLOPT_QUICK_EXIT, 1L);
    // The size goes first: `CURLOPT_COPYPOSTFIELDS` copies that many bytes, so the body needs no
    // terminator. An empty view may hold a null pointer, hence the literal.
    if (kind == Kind::post) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
    }
    if (!ready || curl_multi_add_handle(client_->multi.get(), transfer.handle.get()) != CURLM_OK) {
        client_->transfers.pop_back();
        finish(id, kind, bounds.picture, std::nullopt);
    }
    return id;
}

void CurlWeb::poll() {
    if (!client_ || client_->transfers.empty()) return;
    int count = 0;
    curl_multi_perform(client_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client_->multi.get(), &count)) {
        const auto transfer = std::ranges::find(client_->transfers, message->easy_handle,
                                                [](const Transfer& each) { return each.handle.get(); });
        // The message is lost once its handle is removed, so the result is read first, and the
        // body is moved out before `erase` destroys it.
        const bool succeeded = transfer->succeeded(message->data.result);
        finish(transfer->id, transfer->kind, transfer->bounds.picture,
               succeeded ? std::optional{std::move(transfer->body)} : std::nullopt,
               succeeded && transfer->cut);
        curl_multi_remove_handle(client_->multi.get(), transfer->handle.get());
        client_->transfers.erase(transfer);
    }
}

void CurlWeb::waitUntilIdle() {
    for (poll(); client_ && !client_->transfers.empty(); poll()) {
        curl_multi_poll(client_->multi.get(), nullptr, 0, longestWaitMilliseconds, nullptr);
    }
}

void CurlWeb::finish(RequestId id, Kind kind, Size largest, std::optional<std::string> body, bool cut) {
    if (kind == Kind::picture) {
        // Measured first, so that a small file that declares a huge picture is not unpacked. Each
        // side has its own limit: where 100 by 50 is allowed, 50 by 100 fails.
        const auto size = body ? codec_.measure(*body) : std::nullopt;
        const bool fits = size && size->width <= largest.width && size->height <= largest.height;
        const auto image = fits ? codec_.decode(*body) : nullptr;
        completions_.post(PictureEvent{id, image ? WebEvent::complete : WebEvent::failure, image});
    } else {
        const int status = body ? WebEvent::complete : WebEvent::failure;
        completions_.post(WebEvent{id, status, std::move(body).value_or(""), cut});
    }
}

}  // namespace omb
