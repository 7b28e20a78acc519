#include "assistant/claude/connector_tool.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace korvane {
namespace {

constexpr std::string_view kToolPrefix = "mcp__";

constexpr std::array<std::string_view, 13> kConnectorReadVerbs{
    "get",  "list", "search", "fetch",  "read",   "describe", "query",
    "find", "view", "show",   "lookup", "browse", "count"};
// "get or create" and its kin start with a read verb but write.
constexpr std::array<std::string_view, 6> kConnectorWriteCompounds{
    "orcreate", "orupdate", "orinsert", "orreplace", "orset", "oradd"};
constexpr std::array<std::string_view, 24> kConnectorWriteVerbs{
    "create", "update", "edit",  "delete", "remove",  "add",    "set",    "put",
    "post",   "write",  "move",  "rename", "archive", "send",   "upload", "transition",
    "assign", "close",  "merge", "cancel", "approve", "revoke", "grant",  "publish"};

std::string squashedAction(std::string_view rawAction) {
    std::string squashed;
    squashed.reserve(rawAction.size());
    for (const char c : rawAction) {
        if (c != '_')
            squashed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return squashed;
}

// Whether every character of `text` is one a tool name is made of (valid UTF-8 throughout).
bool isToolNameText(std::string_view text) {
    std::int32_t at = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (at < length) {
        UChar32 character = 0;
        U8_NEXT(text.data(), at, length, character);
        if (character < 0 || !ConnectorTool::isToolNameCharacter(static_cast<char32_t>(character)))
            return false;
    }
    return true;
}

template <std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view prefix) { return text.starts_with(prefix); });
}

}  // namespace

bool ConnectorTool::operator<(const ConnectorTool& other) const {
    // std::string compares bytes, which for UTF-8 is Unicode scalar order.
    if (server != other.server)
        return server < other.server;
    return action < other.action;
}

bool ConnectorTool::isKnownReadAction(std::string_view rawAction) {
    const std::string squashed = squashedAction(rawAction);
    if (!startsWithAny(squashed, kConnectorReadVerbs))
        return false;
    return std::none_of(
        kConnectorWriteCompounds.begin(), kConnectorWriteCompounds.end(),
        [&](std::string_view compound) { return squashed.find(compound) != std::string::npos; });
}

bool ConnectorTool::isWriteAction(std::string_view rawAction) {
    return startsWithAny(squashedAction(rawAction), kConnectorWriteVerbs);
}

bool ConnectorTool::isToolNameCharacter(char32_t character) {
    return character == U'_' || character == U'-' || u_isalnum(static_cast<UChar32>(character));
}

std::optional<ConnectorTool> ConnectorTool::parse(std::string_view id) {
    if (!id.starts_with(kToolPrefix) || !isToolNameText(id))
        return std::nullopt;
    std::vector<std::string_view> pieces;
    std::string_view rest = id.substr(kToolPrefix.size());
    for (;;) {
        const auto separator = rest.find("__");
        if (separator == std::string_view::npos) {
            pieces.push_back(rest);
            break;
        }
        pieces.push_back(rest.substr(0, separator));
        rest.remove_prefix(separator + 2);
    }
    if (pieces.size() < 2 || pieces.front().empty() || pieces.back().empty())
        return std::nullopt;

    ConnectorTool tool;
    tool.id = std::string(id);
    tool.server = std::string(pieces.front());
    tool.rawAction = std::string(pieces.back());
    tool.action = tool.rawAction;
    std::replace(tool.action.begin(), tool.action.end(), '_', ' ');
    const bool writes = isWriteAction(tool.rawAction);
    tool.isKnownRead = isKnownReadAction(tool.rawAction) && !writes;
    tool.mayWrite = writes;
    return tool;
}

std::vector<ConnectorTool> ConnectorTool::tools(const std::vector<std::string>& ids) {
    std::vector<ConnectorTool> tools;
    for (const auto& id : ids) {
        if (auto tool = parse(id))
            tools.push_back(std::move(*tool));
    }
    std::stable_sort(tools.begin(), tools.end());
    return tools;
}

std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted.push_back(c);
    }
    quoted.push_back('\'');
    return quoted;
}

std::optional<std::string> ConnectorServer::addCommand() const {
    if (!url || url->empty())
        return std::nullopt;
    std::string name = this->name;
    for (auto at = name.find(kClaudeServiceHost); at != std::string::npos;
         at = name.find(kClaudeServiceHost, at + 1))
        name.replace(at, kClaudeServiceHost.size(), " ");

    std::string shortName;
    std::string piece;
    const auto endPiece = [&] {
        if (piece.empty())
            return;
        if (!shortName.empty())
            shortName.push_back('_');
        shortName += piece;
        piece.clear();
    };
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80)
            piece.push_back(static_cast<char>(std::tolower(byte)));
        else
            endPiece();
    }
    endPiece();
    if (shortName.empty())
        shortName = "connector";

    return "claude mcp add --transport " +
           std::string(transport == Transport::sse ? "sse" : "http") + " --scope user " +
           shortName + " " + shellQuoted(*url);
}

}  // namespace korvane
