#include "app/about/support_details.h"

#include <fmt/core.h>

namespace korvane::app {

namespace {

constexpr std::string_view kSeparator = " \u00b7 ";

std::string orQuestionMark(std::string_view value) {
    return value.empty() ? std::string("?") : std::string(value);
}

// Percent-encodes everything but the unreserved characters, as a mailto header value must be.
std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string versionLine(const Bundle& bundle) {
    return fmt::format("Korvane {} ({})", bundleShortVersion(bundle), bundleBuildVersion(bundle));
}

}  // namespace

std::string supportDetails(const Bundle& bundle, const platform::HostFacts& host,
                           std::string_view speechModelName,
                           const std::vector<SupportEngineUse>& engines,
                           std::string_view interfaceLanguage) {
    // The host port reports an unknown model as "Unknown"; support reads "?" for every unknown.
    const std::string model = host.machineModel == "Unknown" ? std::string()
                                                             : host.machineModel;
    std::string engineLine;
    for (const auto& engine : engines) {
        if (!engineLine.empty()) engineLine += kSeparator;
        engineLine += fmt::format("{}: {} ({})", engine.slotName, engine.engineName,
                                  engine.destinationLabel);
    }
    return fmt::format("{}\n{} ({}){}{}{}{}\nSpeech: {}\n{}\nInterface: {}", versionLine(bundle),
                       orQuestionMark(host.osName), orQuestionMark(host.kernelRelease),
                       kSeparator, orQuestionMark(host.cpuName.value_or("")), kSeparator,
                       orQuestionMark(model), speechModelName, engineLine, interfaceLanguage);
}

std::string supportMailUrl(std::string_view address, const Bundle& bundle,
                           std::string_view details) {
    const std::string body = "\n\n\n\u2014\n" + std::string(details);
    return fmt::format("mailto:{}?subject={}&body={}", address, percentEncode(versionLine(bundle)),
                       percentEncode(body));
}

}  // namespace korvane::app
