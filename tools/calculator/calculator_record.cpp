#include "tools/calculator/calculator_record.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/time/reference_date.h"

namespace korvane {

namespace {

constexpr std::array<std::string_view, 8> kTokenKeys{"number", "constant", "op",    "sign",
                                                     "open",   "function", "close", "postfix"};

nlohmann::json named(std::string_view name) {
    return nlohmann::json{{"_0", std::string(name)}};
}

nlohmann::json tokenJson(const CalculatorToken& token) {
    nlohmann::json inner = nlohmann::json::object();
    if (const auto* number = std::get_if<CalculatorNumber>(&token))
        inner = nlohmann::json{{"_0", number->text}};
    else if (const auto* constant = std::get_if<CalculatorConstant>(&token))
        inner = named(calculatorName(*constant));
    else if (const auto* op = std::get_if<CalculatorOperator>(&token))
        inner = named(calculatorName(*op));
    else if (const auto* function = std::get_if<CalculatorFunction>(&token))
        inner = named(calculatorName(*function));
    else if (const auto* postfix = std::get_if<CalculatorPostfix>(&token))
        inner = named(calculatorName(*postfix));
    return nlohmann::json{{std::string(kTokenKeys[token.index()]), inner}};
}

Unexpected<Error> malformed(std::string message) {
    return fail("calculator-history-unreadable", std::move(message));
}

template <typename Case>
std::optional<Case> namedCase(const nlohmann::json& inner) {
    const auto name = inner.find("_0");
    if (name == inner.end() || !name->is_string())
        return std::nullopt;
    return calculatorCaseNamed<Case>(name->get_ref<const std::string&>());
}

Result<CalculatorToken> tokenFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return malformed("A token is not an object.");
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < kTokenKeys.size(); ++i) {
        if (!json.contains(std::string(kTokenKeys[i])))
            continue;
        if (found)
            return malformed("Invalid number of keys found, expected one.");
        found = i;
    }
    if (!found)
        return malformed("Invalid number of keys found, expected one.");
    const nlohmann::json& inner = json.at(std::string(kTokenKeys[*found]));
    if (!inner.is_object())
        return malformed("A token's value is not an object.");
    std::optional<CalculatorToken> token;
    switch (*found) {
        case 0:
            if (const auto text = inner.find("_0"); text != inner.end() && text->is_string())
                token = CalculatorNumber{text->get<std::string>()};
            break;
        case 1:
            if (auto value = namedCase<CalculatorConstant>(inner))
                token = *value;
            break;
        case 2:
            if (auto value = namedCase<CalculatorOperator>(inner))
                token = *value;
            break;
        case 3:
            token = CalculatorSign{};
            break;
        case 4:
            token = CalculatorOpen{};
            break;
        case 5:
            if (auto value = namedCase<CalculatorFunction>(inner))
                token = *value;
            break;
        case 6:
            token = CalculatorClose{};
            break;
        default:
            if (auto value = namedCase<CalculatorPostfix>(inner))
                token = *value;
            break;
    }
    if (!token)
        return malformed("A token's value is not one the calculator knows.");
    return *token;
}

Result<CalculatorRecord> recordFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return malformed("A record is not an object.");
    const auto id = json.find("id");
    const auto expression = json.find("expression");
    const auto value = json.find("value");
    const auto date = json.find("date");
    if (id == json.end() || !id->is_string() || expression == json.end() ||
        !expression->is_array() || value == json.end() || !value->is_number() ||
        date == json.end() || !date->is_number())
        return malformed("A record lacks one of its fields.");
    const auto uuid = Uuid::parse(id->get_ref<const std::string&>());
    if (!uuid)
        return malformed("A record's identifier is not one.");
    CalculatorRecord record{
        *uuid, {}, value->get<double>(), wallTimeFromReferenceSeconds(date->get<double>())};
    for (const nlohmann::json& token : *expression) {
        auto read = tokenFromJson(token);
        if (!read)
            return fail(read.error());
        record.expression.push_back(std::move(read).value());
    }
    return record;
}

}  // namespace

nlohmann::json calculatorRecordsJson(const std::vector<CalculatorRecord>& records) {
    nlohmann::json array = nlohmann::json::array();
    for (const CalculatorRecord& record : records) {
        nlohmann::json expression = nlohmann::json::array();
        for (const CalculatorToken& token : record.expression)
            expression.push_back(tokenJson(token));
        array.push_back({{"id", record.id.toString()},
                         {"expression", std::move(expression)},
                         {"value", record.value},
                         {"date", secondsSinceReferenceDate(record.date)}});
    }
    return array;
}

Result<std::vector<CalculatorRecord>> calculatorRecordsFromJson(const nlohmann::json& json) {
    if (!json.is_array())
        return malformed("The history is not a list.");
    std::vector<CalculatorRecord> records;
    for (const nlohmann::json& entry : json) {
        auto record = recordFromJson(entry);
        if (!record)
            return fail(record.error());
        records.push_back(std::move(record).value());
    }
    return records;
}

}  // namespace korvane
