#include "assistant/claude/claude_code_result.h"

#include <nlohmann/json.hpp>

#include "core/json/json.h"

namespace korvane {
namespace {

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
bool isSpaceOrLineByte(char c) {
    return isBlankByte(c) || c == '\n' || c == '\r';
}

template <class Predicate>
std::string_view trimmedBy(std::string_view text, Predicate strip) {
    while (!text.empty() && strip(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && strip(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view trimmedBlanks(std::string_view text) {
    return trimmedBy(text, isBlankByte);
}

std::string_view trimmedSpaceAndLines(std::string_view text) {
    return trimmedBy(text, isSpaceOrLineByte);
}

std::optional<ClaudeCodeResult> ClaudeCodeResult::fromJson(const nlohmann::json& object) {
    if (!object.is_object())
        return std::nullopt;
    ClaudeCodeResult result;
    const auto read = [&](const char* key, auto& into, auto isType) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null())
            return true;
        if (!isType(*found))
            return false;
        into = found->template get<typename std::decay_t<decltype(into)>::value_type>();
        return true;
    };
    const auto isText = [](const nlohmann::json& v) { return v.is_string(); };
    const auto isNumber = [](const nlohmann::json& v) { return v.is_number(); };
    if (!read("result", result.text, isText) || !read("session_id", result.sessionID, isText) ||
        !read("total_cost_usd", result.totalCostUSD, isNumber))
        return std::nullopt;
    if (const auto error = object.find("is_error"); error != object.end() && !error->is_null()) {
        if (!error->is_boolean())
            return std::nullopt;
        result.isError = error->get<bool>();
    }
    return result;
}

std::optional<ClaudeCodeResult> ClaudeCodeResult::decode(std::string_view line) {
    auto json = parseJson(trimmedBlanks(line));
    if (!json)
        return std::nullopt;
    return fromJson(*json);
}

std::optional<ClaudeCodeResult> ClaudeCodeResult::last(std::string_view standardOutput) {
    std::size_t end = standardOutput.size();
    while (end > 0) {
        const auto feed = standardOutput.rfind('\n', end - 1);
        const std::size_t begin = feed == std::string_view::npos ? 0 : feed + 1;
        const auto line = standardOutput.substr(begin, end - begin);
        // Only a line that may be an object is parsed, so plain text after the result costs
        // nothing.
        if (trimmedBlanks(line).starts_with('{')) {
            if (auto result = decode(line))
                return result;
        }
        if (feed == std::string_view::npos)
            break;
        end = feed;
    }
    return std::nullopt;
}

}  // namespace korvane
