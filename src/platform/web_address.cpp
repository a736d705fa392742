/*
 * Judges an address with curl's own URL parser: it must parse and be http or https, and its host
 * then decides whether it counts as loopback.
 */
#include "platform/web_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <string>

#include "platform/owned.h"

namespace omb {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const Owned<char, curl_free> owned{text};
    return owned ? owned.get() : "";
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<WebAddress> parseWebAddress(std::string_view url) {
    // The parser that makes the request also judges the address, so the two cannot disagree about its host.
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    // c_str() would end at an embedded null, and curl would judge a shorter text than the caller
    // passed.
    if (url.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string{url}.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return WebAddress{scheme == "https", isLoopback(partOf(parsed.get(), CURLUPART_HOST))};
}

}  // namespace omb
