#include "core/json/json.h"

#include <fmt/core.h>

#include <exception>

namespace korvane {
namespace {

// Thrown from the parser callback to stop at the first level past the limit; never leaves this
// file.
struct TooDeep {};

// nlohmann's messages start with "[json.exception.parse_error.101] ", which is dropped, and end
// with "; last read: '...'", which is dropped too: it quotes the document (user content, possibly
// not UTF-8) into a message that gets logged and shown.
std::string_view describeParseError(std::string_view message) {
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string_view::npos)
            message.remove_prefix(end + 2);
    }
    const auto quoted = message.find("; last read:");
    if (quoted != std::string_view::npos)
        message = message.substr(0, quoted);
    return message;
}

}  // namespace

Result<nlohmann::json> parseJson(std::string_view text) {
    // nlohmann-json stops at a NUL byte as if the text ended there, which would drop whatever
    // follows it. No JSON text holds one (inside strings it must be escaped).
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return fail("invalid-json",
                    fmt::format("The data is not valid JSON: a NUL byte at offset {}", nul));
    }
    const auto callback = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const nlohmann::json::parse_error& error) {
        return fail("invalid-json", fmt::format("The data is not valid JSON: {}",
                                                describeParseError(error.what())));
    } catch (const TooDeep&) {
        return fail("invalid-json", fmt::format("The data is not valid JSON: nested deeper than {} "
                                                "levels",
                                                kMaxJsonDepth));
    } catch (const std::exception& error) {
        return fail("invalid-json", fmt::format("The data is not valid JSON: {}",
                                                describeParseError(error.what())));
    }
}

std::string dumpJson(const nlohmann::json& value, bool pretty) {
    return value.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace korvane
