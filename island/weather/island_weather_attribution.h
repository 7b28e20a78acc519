#pragma once

// The attribution every weather view shows beside a reading: the name of the service the data
// comes from and the page of its terms that the name's link opens, the store's legal page once it
// knows one, else the service's own. Only a web address is opened: a page of any other scheme
// ("javascript:", "file:") leaves the link with nothing to open. Plain function, any thread.

#include <optional>
#include <string>

namespace korvane {

struct IslandWeatherAttribution {
    std::string name;
    // Empty where the page is no web address.
    std::string url;

    bool operator==(const IslandWeatherAttribution&) const = default;
};

// `legalURL` the store's link to the data's legal page, none before its first reading.
IslandWeatherAttribution islandWeatherAttribution(const std::optional<std::string>& legalURL);

}  // namespace korvane
