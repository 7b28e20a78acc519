#include "platform/sim/input/pasteboard_sim.h"

namespace korvane::platform {

std::vector<std::string> PasteboardSim::types() const {
    std::vector<std::string> types;
    for (const auto& representation : contents_)
        types.push_back(representation.type);
    return types;
}

std::optional<std::string> PasteboardSim::data(std::string_view type) const {
    for (const auto& representation : contents_) {
        if (representation.type == type)
            return representation.data;
    }
    return std::nullopt;
}

std::int64_t PasteboardSim::write(std::vector<PasteboardRepresentation> contents) {
    ownWrite_ = !refusesWrites;
    if (refusesWrites)
        return changeCount_;
    contents_ = std::move(contents);
    return ++changeCount_;
}

}  // namespace korvane::platform
