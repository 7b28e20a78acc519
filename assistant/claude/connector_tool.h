#pragma once

// The connector (MCP) records of a Claude Code engine.
//
// ConnectorTool: one connector tool id of the form "mcp__" + server + "__" + action, parsed;
// never stored. Pieces between the first and the last "__" are ignored. An id is handed to the
// `claude` tool in its list of allowed tools, so only ids of the tool's own grammar parse:
// letters, digits, "_" and "-" (any other character, a "," or a "(" included, would name other
// tools to it). The action is classed by
// its squashed form (underscores removed, lower-cased), by prefix only: a known read starts with a
// read verb and names no "or create"-style compound; an action that may write starts with a write
// verb. Tools sort by server, then readable action, by Unicode scalar order.
//
// ConnectorServer: one server as the `claude` tool lists it; addCommand() is the terminal line
// that adds it to the tool for the user (shown for copying, never run by the program).
//
// ConnectorGrant: one tool the user ticked, by server and raw action.
//
// Plain values, any thread.

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct ConnectorTool {
    std::string id;         // the whole id as found
    std::string server;     // the server piece
    std::string action;     // the action piece with every "_" shown as a blank
    std::string rawAction;  // the action piece unchanged
    bool isKnownRead = false;
    bool mayWrite = false;

    bool operator==(const ConnectorTool&) const = default;
    bool operator<(const ConnectorTool& other) const;

    static std::optional<ConnectorTool> parse(std::string_view id);
    // A letter, a digit, "_" or "-": what a tool name is made of.
    static bool isToolNameCharacter(char32_t character);
    // Every id that parses, duplicates kept, sorted.
    static std::vector<ConnectorTool> tools(const std::vector<std::string>& ids);

    static bool isKnownReadAction(std::string_view rawAction);
    static bool isWriteAction(std::string_view rawAction);
};

struct ConnectorServer {
    enum class Status { connected, needsAuthentication };
    enum class Transport { http, sse };

    std::string name;
    std::optional<std::string> url;
    Status status = Status::connected;
    Transport transport = Transport::http;

    bool operator==(const ConnectorServer&) const = default;
    auto operator<=>(const ConnectorServer&) const = default;

    // None without an address. The address is shell-quoted, so pasting the line runs nothing but
    // the tool whatever the address holds.
    std::optional<std::string> addCommand() const;
};

// The web host name of the outside assistant service; servers it hosts carry it in their names,
// and short names leave it out.
inline constexpr std::string_view kClaudeServiceHost = "claude.ai";

struct ConnectorGrant {
    std::string server;
    std::string action;  // the raw action, underscores kept

    bool operator==(const ConnectorGrant&) const = default;
    auto operator<=>(const ConnectorGrant&) const = default;
};

// `text` quoted for a POSIX shell: in single quotes, each single quote written as '\''.
std::string shellQuoted(std::string_view text);

}  // namespace korvane
