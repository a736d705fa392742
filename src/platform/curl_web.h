#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace omb {

/// A request fails when it cannot connect in time or when its answer stalls, however long the answer is.
struct WebLimits {
    /// For looking up the host, connecting and agreeing on encryption.
    std::chrono::milliseconds connect = std::chrono::seconds{15};
    /// An answer that comes at fewer bytes a second than this, for `stall` on end, has stalled. Waiting for
    /// its first byte counts.
    long slowestBytesPerSecond = 256;
    std::chrono::seconds stall = std::chrono::seconds{20};
};

/// The real web. Certificates are verified, and an HTTP status of 400 or more is a failure. A GET follows a
/// few redirects, though never from https to http; a post follows none, and fails at one. Nothing for this
/// machine goes through a proxy. Every request ends in one event, and none says "still receiving".
class CurlWeb : public Web {
public:
    /// With one of the configured `addresses` on this machine, the network always counts as connected.
    CurlWeb(Completions& completions, PictureCodec& codec, const std::vector<std::string>& addresses = {},
            WebLimits limits = {});
    ~CurlWeb() override;

    RequestId get(std::string_view url, std::size_t mostBytes) override;
    RequestId getBeginning(std::string_view url, std::size_t mostBytes) override;
    RequestId post(std::string_view url, std::string_view body, std::size_t mostBytes) override;
    /// Takes no more bytes than the largest picture may fill, at the deepest colour that a PNG has.
    RequestId loadPicture(std::string_view url, Size largest) override;
    bool isConnected() override;
    void poll() override;

    /// Blocks until every request under way has left its completion. For tools and tests only.
    void waitUntilIdle();

private:
    enum class Kind { get, post, picture };
    /// What an answer may hold.
    struct Bounds {
        std::size_t bytes = 0;
        /// Whether an answer past `bytes` is cut there, rather than failing.
        bool cuts = false;
        /// For a picture only.
        Size picture;
    };
    struct Transfer;
    struct Client;

    RequestId start(Kind kind, std::string_view url, Bounds bounds, std::string_view body = {});
    /// `body` is nothing for a request that failed.
    void finish(RequestId id, Kind kind, Size largest, std::optional<std::string> body, bool cut = false);

    Completions& completions_;
    PictureCodec& codec_;
    WebLimits limits_;
    bool servedFromHere_;
    /// Made by the first request, so that a game that stays offline never starts the library.
    std::unique_ptr<Client> client_;
};

}  // namespace omb
