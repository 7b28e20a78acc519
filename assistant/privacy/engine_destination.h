#pragma once

// EngineDestination: where a text engine sends the text it works on: to an outside party named by
// a text (a provider's name, a host name or a raw base address), nowhere beyond this computer, or
// to Anthropic. Plain value, any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

struct EngineDestination {
    enum class Kind { server, thisMac, anthropic };

    Kind kind = Kind::thisMac;
    std::string name;  // the outside party of `server`; empty otherwise

    static EngineDestination server(std::string name) { return {Kind::server, std::move(name)}; }
    static EngineDestination thisMac() { return {Kind::thisMac, {}}; }
    static EngineDestination anthropic() { return {Kind::anthropic, {}}; }

    bool leavesThisComputer() const { return kind != Kind::thisMac; }

    // Who receives the text: "Anthropic", the server's name, or none for this computer.
    std::optional<std::string> recipientName() const;

    // The destination as the support details name it: "this computer", "Anthropic", a cloud
    // provider's or outside platform's own name, or "remote server" for any other host or address
    // (so the details never carry a host the user typed). Fixed English, never localized.
    std::string shortName() const;

    bool operator==(const EngineDestination&) const = default;
};

// The outside platforms a Claude Code engine can be switched to, by the names the report uses.
inline constexpr std::string_view kAmazonBedrockName = "Amazon Bedrock";
inline constexpr std::string_view kGoogleVertexName = "Google Vertex AI";
inline constexpr std::string_view kMicrosoftFoundryName = "Microsoft Foundry";

}  // namespace korvane
