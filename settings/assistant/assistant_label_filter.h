#pragma once

// AssistantLabelFilter: how the session list is filtered by label: every session, the sessions
// without labels, or those carrying one named label (compared by label key). A plain value.

#include <string>

namespace korvane {

struct AssistantLabelFilter {
    enum class Kind { all, unlabeled, named };

    static AssistantLabelFilter all() { return {}; }
    static AssistantLabelFilter unlabeled() { return {Kind::unlabeled, {}}; }
    static AssistantLabelFilter named(std::string label) { return {Kind::named, std::move(label)}; }

    Kind kind = Kind::all;
    std::string label;  // for `named`

    bool operator==(const AssistantLabelFilter&) const = default;
};

}  // namespace korvane
