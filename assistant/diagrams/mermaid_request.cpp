#include "assistant/diagrams/mermaid_request.h"

#include <functional>

namespace korvane {

std::size_t MermaidRequestHash::operator()(const MermaidRequest& request) const {
    std::size_t hash = std::hash<std::string>()(request.source);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::size_t>(request.appearance));
    mix(static_cast<std::size_t>(request.fontSize));
    mix(static_cast<std::size_t>(request.width));
    return hash;
}

}  // namespace korvane
