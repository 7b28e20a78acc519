// The probe's readers of what the `claude` tool writes: its server listing, its run's initial
// system line and tool names in an answer's text. Kept apart from the runs, so that the readers
// are fuzzed on their own.

#include "assistant/claude/claude_code_probe.h"

#include <unicode/utf8.h>

#include <nlohmann/json.hpp>
#include <set>

#include "assistant/claude/claude_code_log.h"
#include "assistant/claude/claude_code_result.h"
#include "core/json/json.h"
#include "core/logger.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr std::string_view kProbeToolPrefix = "mcp__";

bool containsCaseless(std::string_view text, std::string_view word) {
    return lowerCased(text).find(lowerCased(word)) != std::string::npos;
}

void removeEvery(std::string& text, std::string_view marker) {
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
}

}  // namespace

std::vector<ConnectorServer> ClaudeCodeProbe::parseServers(std::string_view output) {
    std::vector<ConnectorServer> servers;
    while (!output.empty()) {
        const auto feed = output.find('\n');
        const auto line = output.substr(0, feed);
        output.remove_prefix(feed == std::string_view::npos ? output.size() : feed + 1);
        if (line.empty())
            continue;
        if (auto server = parseServer(line))
            servers.push_back(std::move(*server));
    }
    return servers;
}

std::optional<ConnectorServer> ClaudeCodeProbe::parseServer(std::string_view line) {
    line = trimmedBlanks(line);
    const auto colon = line.find(": ");
    if (colon == std::string_view::npos)
        return std::nullopt;
    ConnectorServer server;
    server.name = std::string(trimmedBlanks(line.substr(0, colon)));
    if (server.name.empty())
        return std::nullopt;
    const std::string_view rest = line.substr(colon + 2);
    if (rest.find("Connected") != std::string_view::npos)
        server.status = ConnectorServer::Status::connected;
    else if (containsCaseless(rest, "Needs authentication"))
        server.status = ConnectorServer::Status::needsAuthentication;
    else
        return std::nullopt;

    const auto dash = rest.rfind(" - ");
    const std::string_view addressPart =
        dash == std::string_view::npos ? rest : rest.substr(0, dash);
    server.transport = containsCaseless(addressPart, "(SSE)") ? ConnectorServer::Transport::sse
                                                              : ConnectorServer::Transport::http;
    std::string address(addressPart);
    removeEvery(address, "(HTTP)");
    removeEvery(address, "(SSE)");
    address = std::string(trimmedBlanks(address));
    if (address.starts_with("http"))
        server.url = std::move(address);
    return server;
}

std::optional<std::vector<std::string>> ClaudeCodeProbe::initTools(std::string_view line) {
    const auto json = parseJson(trimmedBlanks(line));
    if (!json || !json->is_object())
        return std::nullopt;
    const auto type = json->find("type");
    const auto subtype = json->find("subtype");
    const auto tools = json->find("tools");
    if (type == json->end() || *type != "system" || subtype == json->end() || *subtype != "init" ||
        tools == json->end() || !tools->is_array())
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto& tool : *tools) {
        if (!tool.is_string())
            return std::nullopt;
        const auto& name = tool.get_ref<const std::string&>();
        if (!name.starts_with(kProbeToolPrefix))
            continue;
        // The ids go back to the tool in its list of allowed tools: one of another grammar
        // ("mcp__srv__get_items,Bash") would allow what it names.
        if (!ConnectorTool::parse(name)) {
            claudeCodeLogger().warning("Claude Code reported a connector tool id outside its "
                                       "grammar; refused: {}",
                                       privateValue(name));
            continue;
        }
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> ClaudeCodeProbe::toolNames(std::string_view text) {
    std::set<std::string> found;
    std::size_t at = text.find(kProbeToolPrefix);
    while (at != std::string_view::npos) {
        std::size_t end = at + kProbeToolPrefix.size();
        while (end < text.size()) {
            auto next = static_cast<std::int32_t>(end);
            UChar32 character = 0;
            U8_NEXT(text.data(), next, static_cast<std::int32_t>(text.size()), character);
            if (character < 0 || !ConnectorTool::isToolNameCharacter(static_cast<char32_t>(character)))
                break;
            end = static_cast<std::size_t>(next);
        }
        const std::string candidate(text.substr(at, end - at));
        if (ConnectorTool::parse(candidate))
            found.insert(candidate);
        at = text.find(kProbeToolPrefix, end);
    }
    return {found.begin(), found.end()};
}

}  // namespace korvane
