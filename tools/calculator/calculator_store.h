#pragma once

// Where the calculator keeps its history tape and angle unit. CalculatorStoring is what the
// service needs; DefaultsCalculatorStore keeps both in the program's user defaults: the tape as
// JSON data under "islandCalculatorHistory" (no key while it is empty), the unit as "degrees" or
// "radians" under "islandCalculatorAngleUnit". A tape that cannot be read loads as empty and is
// logged; an unknown unit reads as degrees.
//
// Main thread.

#include <vector>

#include "tools/calculator/calculator_record.h"

namespace korvane {

namespace platform {
class DefaultsDomain;
}

class CalculatorStoring {
public:
    virtual ~CalculatorStoring() = default;
    virtual std::vector<CalculatorRecord> loadHistory() = 0;
    virtual void saveHistory(const std::vector<CalculatorRecord>& history) = 0;
    virtual CalculatorAngleUnit loadAngleUnit() = 0;
    virtual void saveAngleUnit(CalculatorAngleUnit unit) = 0;
};

class DefaultsCalculatorStore final : public CalculatorStoring {
public:
    explicit DefaultsCalculatorStore(platform::DefaultsDomain& defaults) : defaults_(defaults) {}

    std::vector<CalculatorRecord> loadHistory() override;
    void saveHistory(const std::vector<CalculatorRecord>& history) override;
    CalculatorAngleUnit loadAngleUnit() override;
    void saveAngleUnit(CalculatorAngleUnit unit) override;

private:
    platform::DefaultsDomain& defaults_;
};

}  // namespace korvane
