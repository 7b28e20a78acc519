#include "tools/calculator/calculator_store.h"

#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"

namespace korvane {

namespace {

constexpr std::string_view kHistoryKey = "islandCalculatorHistory";
constexpr std::string_view kAngleUnitKey = "islandCalculatorAngleUnit";

const Logger& calculatorStoreLogger() {
    static const Logger logger("app.korvane", "Calculator");
    return logger;
}

}  // namespace

std::vector<CalculatorRecord> DefaultsCalculatorStore::loadHistory() {
    const auto data = defaults_.dataFor(kHistoryKey);
    if (!data)
        return {};
    auto json =
        parseJson(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!json) {
        calculatorStoreLogger().error("The calculator's history cannot be read: {}",
                                      json.error().message);
        return {};
    }
    auto records = calculatorRecordsFromJson(json.value());
    if (!records) {
        calculatorStoreLogger().error("The calculator's history cannot be read: {}",
                                      records.error().message);
        return {};
    }
    return std::move(records).value();
}

void DefaultsCalculatorStore::saveHistory(const std::vector<CalculatorRecord>& history) {
    if (history.empty()) {
        defaults_.remove(kHistoryKey);
        return;
    }
    const std::string text = dumpJson(calculatorRecordsJson(history));
    defaults_.set(kHistoryKey, platform::PlistData(text.begin(), text.end()));
}

CalculatorAngleUnit DefaultsCalculatorStore::loadAngleUnit() {
    return defaults_.textFor(kAngleUnitKey) == "radians" ? CalculatorAngleUnit::radians
                                                         : CalculatorAngleUnit::degrees;
}

void DefaultsCalculatorStore::saveAngleUnit(CalculatorAngleUnit unit) {
    defaults_.set(kAngleUnitKey, std::string(calculatorName(unit)));
}

}  // namespace korvane
