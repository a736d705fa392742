/*
 * Answers a path on the maker's site from the switches and parameters that a test can set, from
 * two built-in pictures, or with a small HTML page for a link. Paths are compared whole, and one
 * that matches nothing gives nullopt, which the server turns into status 404.
 */
#include "server/maker_site.h"

#include <fmt/core.h>

#include "server/advert_pictures.h"

namespace omb {
namespace {

constexpr std::pair<std::string_view, std::string_view> linkedPages[] = {
    {"int_link.php", "the page of the start-up advert"},
    {"cbp_link.php", "the page of the corner advert"},
    {"ratelink.php", "the store's rating page"},
    {"applink.php", "the game's page in the store"},
};

}  // namespace

std::optional<Page> MakerSite::page(std::string_view path) const {
    if (path == "assets_ombreVale/gameParameters_withVideoAds.json") {
        return Page{parameters, "application/json"};
    }
    if (path == "int_boolean.php") return Page{interstitialSwitch};
    if (path == "cbp_boolean.php") return Page{cornerSwitch};
    if (path == "int_img.php") return Page{interstitialPng(), "image/png"};
    // The stand-in fetches nothing itself, so the converter gives the same picture for every address.
    if (path == "cbp_img.php" || path == "jpgtopng.php") return Page{cornerPng(), "image/png"};

    // The page names what it replaces: "ratelink.php" reads "This stands in for the store's rating
    // page."
    for (const auto& [name, purpose] : linkedPages) {
        if (path != name) continue;
        return Page{
            fmt::format("<!DOCTYPE html>\n<title>Ombrevale</title>\n<p>This stands in for {}.\n", purpose),
            "text/html"};
    }
    return std::nullopt;
}

}  // namespace omb
