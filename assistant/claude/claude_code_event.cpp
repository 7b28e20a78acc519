#include "assistant/claude/claude_code_event.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/localized.h"
#include "core/text/text_characters.h"

namespace korvane {
namespace {

using nlohmann::json;

constexpr std::size_t kActivityLimit = 40;

std::optional<std::int64_t> integerAt(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return std::nullopt;
    return found->get<std::int64_t>();
}

const std::string* textAt(const json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return nullptr;
    return found->get_ptr<const std::string*>();
}

// A field of a tool call's input that is a text with something in it, trimmed.
std::optional<std::string> inputField(const json& input, const char* key) {
    const std::string* value = textAt(input, key);
    if (!value)
        return std::nullopt;
    const std::string text = trimmed(*value, CharacterClass::WhiteSpace);
    if (text.empty())
        return std::nullopt;
    return text;
}

std::string lastPathComponent(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    return slash == std::string::npos || path.size() == 1 ? path : path.substr(slash + 1);
}

// The host of an absolute URL ("scheme://[user@]host[:port]/..."), none when it has none.
std::optional<std::string> urlHost(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme == 0)
        return std::nullopt;
    for (const char c : url.substr(0, scheme)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    auto authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        authority = authority.substr(1, close - 1);
    } else {
        authority = authority.substr(0, authority.find(':'));
    }
    if (authority.empty() || authority.find_first_of(" \t") != std::string_view::npos)
        return std::nullopt;
    return std::string(authority);
}

bool isLineBreakAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') {
        length = 1;
        return true;
    }
    const auto rest = text.substr(at);
    if (rest.starts_with("\xC2\x85")) {
        length = 2;
        return true;
    }
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) {
        length = 3;
        return true;
    }
    return false;
}

ClaudeCodeEvent event(auto value) {
    return ClaudeCodeEvent{std::move(value)};
}

ClaudeCodeEvent parseAssistantMessage(const json& object) {
    if (const auto parent = object.find("parent_tool_use_id");
        parent != object.end() && !parent->is_null())
        return {};
    const auto message = object.find("message");
    if (message == object.end() || !message->is_object())
        return {};
    const auto content = message->find("content");
    if (content == message->end() || !content->is_array())
        return {};
    for (const auto& item : *content) {
        if (!item.is_object())
            return {};
    }
    for (const auto& item : *content) {
        const std::string* type = textAt(item, "type");
        const std::string* name = textAt(item, "name");
        if (!type || *type != "tool_use" || !name)
            continue;
        const auto input = item.find("input");
        const json noInput;
        const json& given = input != item.end() && input->is_object() ? *input : noInput;
        return event(ClaudeCodeEvent::Tool{ClaudeCodeEvent::activity(*name, given)});
    }
    return {};
}

}  // namespace

std::string_view rawValue(ClaudeCodeRetry::Cause cause) {
    switch (cause) {
        case ClaudeCodeRetry::Cause::noResponse:
            return "noResponse";
        case ClaudeCodeRetry::Cause::overloaded:
            return "overloaded";
        case ClaudeCodeRetry::Cause::rateLimited:
            return "rateLimited";
        case ClaudeCodeRetry::Cause::failed:
            return "failed";
    }
    return {};
}

ClaudeCodeRetry ClaudeCodeRetry::fromJson(const json& object) {
    ClaudeCodeRetry retry;
    if (!object.is_object())
        return retry;
    retry.status = integerAt(object, "error_status");
    retry.attempt = integerAt(object, "attempt");
    retry.maxRetries = integerAt(object, "max_retries");
    const std::string* error = textAt(object, "error");
    if (const auto noResponse = object.find("no_response");
        noResponse != object.end() && noResponse->is_object())
        retry.cause = Cause::noResponse;
    else if (error && *error == "overloaded")
        retry.cause = Cause::overloaded;
    else if (error && *error == "rate_limit")
        retry.cause = Cause::rateLimited;
    else if (retry.status == 529)
        retry.cause = Cause::overloaded;
    else if (retry.status == 429)
        retry.cause = Cause::rateLimited;
    else
        retry.cause = Cause::failed;
    return retry;
}

std::string ClaudeCodeRetry::message() const {
    switch (cause) {
        case Cause::noResponse:
            return localized("ClaudeCodeRetry", "No reply from Claude yet — trying again…");
        case Cause::overloaded:
            return localized("ClaudeCodeRetry", "Claude is overloaded — trying again…");
        case Cause::rateLimited:
            return localized("ClaudeCodeRetry", "Claude is rate-limited — waiting to try again…");
        case Cause::failed:
            return localized("ClaudeCodeRetry", "Claude ran into an error — trying again…");
    }
    return {};
}

ClaudeCodeEvent ClaudeCodeEvent::parse(std::string_view line) {
    const auto text = trimmedSpaceAndLines(line);
    if (text.empty() || text.front() != '{')
        return {};
    auto parsed = parseJson(text);
    if (!parsed || !parsed->is_object())
        return {};
    const json& object = *parsed;
    const std::string* type = textAt(object, "type");
    if (!type)
        return {};

    if (*type == "system") {
        const std::string* subtype = textAt(object, "subtype");
        if (!subtype)
            return {};
        if (*subtype == "init") {
            const std::string* session = textAt(object, "session_id");
            if (session && !session->empty())
                return event(Session{*session});
            return {};
        }
        if (*subtype == "api_retry")
            return event(ClaudeCodeRetry::fromJson(object));
        return {};
    }
    if (*type == "stream_event") {
        const auto inner = object.find("event");
        if (inner == object.end() || !inner->is_object())
            return {};
        const auto delta = inner->find("delta");
        if (delta != inner->end() && delta->is_object()) {
            const std::string* deltaType = textAt(*delta, "type");
            const std::string* deltaText = textAt(*delta, "text");
            if (deltaType && *deltaType == "text_delta" && deltaText && !deltaText->empty())
                return event(TextDelta{*deltaText});
        }
        return event(Responding{});
    }
    if (*type == "assistant")
        return parseAssistantMessage(object);
    if (*type == "result") {
        if (auto result = ClaudeCodeResult::fromJson(object))
            return event(std::move(*result));
        return {};
    }
    return {};
}

std::string ClaudeCodeEvent::activity(std::string_view tool, const json& input) {
    if (tool == "Read") {
        if (auto path = inputField(input, "file_path"))
            return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Reading {}…")),
                               lastPathComponent(*path));
        return localized("ClaudeCodeActivity", "Reading a file…");
    }
    if (tool == "Glob") {
        if (auto pattern = inputField(input, "pattern"))
            return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Looking for {}…")),
                               *pattern);
        return localized("ClaudeCodeActivity", "Looking for files…");
    }
    if (tool == "Grep") {
        if (auto pattern = inputField(input, "pattern"))
            return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Searching for {}…")),
                               shortened(*pattern, kActivityLimit));
        return localized("ClaudeCodeActivity", "Searching the project…");
    }
    if (tool == "Bash") {
        if (auto command = inputField(input, "command"))
            return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Running {}…")),
                               shortened(*command, kActivityLimit));
        return localized("ClaudeCodeActivity", "Running a command…");
    }
    if (tool == "WebSearch") {
        if (auto query = inputField(input, "query"))
            return fmt::format(
                fmt::runtime(localized("ClaudeCodeActivity", "Searching the web for {}…")),
                shortened(*query, kActivityLimit));
        return localized("ClaudeCodeActivity", "Searching the web…");
    }
    if (tool == "WebFetch") {
        if (auto url = inputField(input, "url")) {
            if (auto host = urlHost(*url))
                return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Reading {}…")),
                                   *host);
        }
        return localized("ClaudeCodeActivity", "Fetching a page…");
    }
    return fmt::format(fmt::runtime(localized("ClaudeCodeActivity", "Using {}…")), toolLabel(tool));
}

std::string ClaudeCodeEvent::toolLabel(std::string_view name) {
    constexpr std::string_view prefix = "mcp__";
    if (!name.starts_with(prefix))
        return std::string(name);
    const auto rest = name.substr(prefix.size());
    const auto first = rest.find("__");
    if (first == std::string_view::npos)
        return std::string(name);
    const auto last = rest.rfind("__");
    std::string action(rest.substr(last + 2));
    std::replace(action.begin(), action.end(), '_', ' ');
    return std::string(rest.substr(0, first)) + " · " + action;
}

std::string ClaudeCodeEvent::shortened(std::string_view text, std::size_t limit) {
    std::string joined;
    std::string piece;
    const auto endPiece = [&] {
        if (piece.empty())
            return;
        if (!joined.empty())
            joined.push_back(' ');
        joined += piece;
        piece.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        if (isLineBreakAt(text, at, length)) {
            endPiece();
            at += length;
        } else {
            piece.push_back(text[at]);
            ++at;
        }
    }
    endPiece();

    const auto boundaries = characterBoundaries(joined, limit + 1);
    if (boundaries.size() <= limit + 1)
        return joined;
    // Cut within the first `limit` characters, at the last blank after the first character.
    const std::size_t cutEnd = boundaries[limit];
    std::size_t keep = cutEnd;
    for (std::size_t i = limit; i-- > 1;) {
        if (joined[boundaries[i]] == ' ' && boundaries[i + 1] - boundaries[i] == 1) {
            keep = boundaries[i];
            break;
        }
    }
    return joined.substr(0, keep) + "…";
}

}  // namespace korvane
