#pragma once

// CalculatorRecord: one row of the calculator's history tape, and the JSON form the tape is stored
// in: an array of records, each token an object with one key, its case name ("op": {"_0":
// "add"}, "sign": {}), dates in seconds since 2001-01-01 UTC. Plain value; any thread.

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/time/clock.h"
#include "core/result.h"
#include "core/uuid.h"
#include "tools/calculator/calculator_tokens.h"

namespace korvane {

struct CalculatorRecord {
    Uuid id;
    CalculatorTokens expression;  // the completed line that was evaluated
    double value = 0;             // the answer, rounded to 15 significant digits
    WallTime date;
    friend bool operator==(const CalculatorRecord&, const CalculatorRecord&) = default;
};

nlohmann::json calculatorRecordsJson(const std::vector<CalculatorRecord>& records);
// Any malformed record or token makes the whole tape unreadable: an error, nothing half read.
Result<std::vector<CalculatorRecord>> calculatorRecordsFromJson(const nlohmann::json& json);

}  // namespace korvane
