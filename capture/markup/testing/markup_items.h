#pragma once

// A markup item of a kind with a new id, red and regular unless said, for tests.

#include "capture/markup/markup_item.h"

namespace korvane::testing {

inline MarkupItem markupItem(MarkupKind kind, MarkupColor color = MarkupColor::red,
                             MarkupWeight weight = MarkupWeight::regular) {
    return MarkupItem{.id = Uuid::random(), .kind = std::move(kind), .style = {color, weight}};
}

}  // namespace korvane::testing
