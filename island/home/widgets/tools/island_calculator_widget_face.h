#pragma once

// The Calculator widget's readout: the answer of the line after equals (the line and " =" under
// the title), the line being typed (its result so far, "= " and the value, under the title when it
// is a sum that evaluates), the newest result of the tape, or a dimmed 0; and what Copy Result
// copies: the current value, that tape record's value, or nothing (no button). The face shows it
// in the small layout, the value cut at its start so that a long line keeps its end in view.
// Pure; any thread.

#include <string>
#include <string_view>
#include <vector>

#include "island/home/widgets/island_widget_face.h"
#include "tools/calculator/calculator_entry.h"

namespace korvane {

struct IslandCalculatorReadout {
    enum class Copy { none, currentValue, newestRecord };

    std::string value;
    std::string caption;
    bool dimmed = false;
    Copy copy = Copy::none;

    bool operator==(const IslandCalculatorReadout&) const = default;
};

// `history` oldest first; `locale` an ICU locale id, empty for the process's.
IslandCalculatorReadout islandCalculatorReadout(const CalculatorEntry& entry,
                                                const std::vector<CalculatorRecord>& history,
                                                CalculatorAngleUnit angleUnit,
                                                std::string_view locale = {});

IslandWidgetFace islandCalculatorWidgetFace(const IslandCalculatorReadout& readout);

}  // namespace korvane
