#pragma once

// DefaultsColorHistoryStore: the colour history in the program's own user-defaults domain under
// "islandColorHistory", as the UTF-8 data of a JSON array of entries {"id": the UUID's canonical
// text, "color": {"red", "green", "blue"}, "date": seconds since 1 January 2001 UTC, "isPinned"}.
// An empty list removes the key. Data that does not decode, or an entry that lacks a key, reads
// as an empty history (logged); an entry whose components are not finite numbers of a sane size
// is left out and the others kept. A list that cannot be written (a component that is not a
// finite number) keeps what is stored, so a bad value never takes the pinned colours with it.
// Main thread, as the domain's writes are.

#include <optional>
#include <string>
#include <vector>

#include "tools/color_picker/color_history_storing.h"

namespace korvane::platform {
class DefaultsDomain;
}

namespace korvane {

class DefaultsColorHistoryStore final : public ColorHistoryStoring {
public:
    static constexpr const char* kKey = "islandColorHistory";

    explicit DefaultsColorHistoryStore(platform::DefaultsDomain& defaults);

    std::vector<PickedColor> load() override;
    void save(const std::vector<PickedColor>& colors) override;

    // The stored JSON of a list (none when a component is not finite), and back (none when it
    // does not decode).
    static std::optional<std::string> encode(const std::vector<PickedColor>& colors);
    static std::optional<std::vector<PickedColor>> decode(const std::string& json);

private:
    platform::DefaultsDomain& defaults_;
};

}  // namespace korvane
