#include "assistant/views/claude/remote_model_form.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "assistant/claude/claude_code_config.h"
#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "dictation/engines/remote_endpoint.h"

namespace korvane {
namespace {

constexpr std::int64_t kClaudeCodeContextWindow = 1'000'000;

std::string_view formTrimmedSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::int64_t> formDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Read with the sign, so that the most negative number still fits.
    const std::string signedText = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    const auto [end, error] =
        std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    if (error != std::errc() || end != signedText.data() + signedText.size())
        return std::nullopt;
    return value;
}

RemoteModel editedRemoteModel(RemoteModel model, std::string_view portText,
                              std::string_view contextText) {
    if (model.kind == RemoteModelKind::claudeCode) {
        model.contextWindow =
            model.claude ? std::optional<std::int64_t>(kClaudeCodeContextWindow) : std::nullopt;
        return model;
    }
    model.port = formDecimal(portText).value_or(0);
    const auto window = formDecimal(formTrimmedSpacesAndTabs(contextText));
    model.contextWindow = window && *window > 0 ? window : std::nullopt;
    return model;
}

bool remoteModelPortTextIsUsable(RemoteModelKind kind, std::string_view portText) {
    if (kind == RemoteModelKind::claudeCode)
        return true;
    const auto port = formDecimal(portText);
    return port && *port >= 1 && *port <= 65535;
}

bool remoteModelContextTextIsUsable(RemoteModelKind kind, std::string_view contextText) {
    if (kind == RemoteModelKind::claudeCode)
        return true;
    const std::string_view trimmed = formTrimmedSpacesAndTabs(contextText);
    if (trimmed.empty())
        return true;
    const auto window = formDecimal(trimmed);
    return window && *window >= 1;
}

void applyRemoteModelTemplate(RemoteModelForm& form, const RemoteModelTemplate& preset) {
    if (preset.kind != form.model.kind) {
        form.model.kind = preset.kind;
        form.model.claude = preset.kind == RemoteModelKind::claudeCode
                                ? std::optional<BoxedJson>(ClaudeCodeConfig{}.toJson())
                                : std::nullopt;
    }
    form.model.host = preset.host;
    form.portText = std::to_string(preset.port);
    const std::string current = trimmedWhitespace(form.model.name);
    if (current.empty() || current == form.templateExample)
        form.model.name = preset.exampleModel;
    form.templateExample = preset.exampleModel;
}

std::optional<RemoteModelPrivacyNote> remoteModelPrivacyNote(const RemoteModel& edited,
                                                             const ClaudeCodeRoute& route) {
    using Tone = RemoteModelPrivacyNote::Tone;
    if (edited.kind == RemoteModelKind::claudeCode) {
        std::string first;
        const auto config = ClaudeCodeConfig::of(edited);
        switch (route.destination.kind) {
            case EngineDestination::Kind::thisMac:
                first = fmt::format(
                    fmt::runtime(localized("RemoteModelEditView",
                                           "Claude Code is set up to use {} on this computer.")),
                    route.server.value_or(""));
                break;
            case EngineDestination::Kind::anthropic:
                first = localized(
                    "RemoteModelEditView",
                    "Your conversation and the files Claude reads in this folder go to Anthropic, "
                    "or wherever your Claude Code settings send them.");
                break;
            case EngineDestination::Kind::server:
                first = fmt::format(
                    fmt::runtime(localized("RemoteModelEditView",
                                           "Your conversation, and the files Claude reads in "
                                           "\u201C{}\u201D, go to {}.")),
                    config ? config->folderName() : std::string(), route.destination.name);
                break;
        }
        const bool here = route.destination.kind == EngineDestination::Kind::thisMac;
        return RemoteModelPrivacyNote{
            .text =
                first + "\n" +
                localized("RemoteModelEditView",
                          "Claude can also search and open web pages. It can read and search this "
                          "folder, but can't change your files."),
            .symbol = here ? "desktopcomputer" : "wifi",
            .tone = here ? Tone::quiet : Tone::leaves,
        };
    }
    const std::string raw = rawBaseURL(edited.host, edited.port);
    const RemoteEndpoint endpoint{raw};
    if (!endpoint.isValid() || RemoteEndpoint::isLoopback(raw))
        return std::nullopt;
    if (endpoint.isUnencryptedRemote())
        return RemoteModelPrivacyNote{
            .text = localized("RemoteModelEditView",
                              "This server isn't on this computer, so your text leaves your device "
                              "\u2014 and it's sent over an unencrypted connection."),
            .symbol = "lock.open.fill",
            .tone = Tone::unencrypted,
        };
    return RemoteModelPrivacyNote{
        .text = localized("RemoteModelEditView",
                          "This server isn't on this computer, so your text leaves your device."),
        .symbol = "wifi",
        .tone = Tone::leaves,
    };
}

int remoteModelSheetHeight(RemoteModelKind kind, bool isNew) {
    if (kind == RemoteModelKind::claudeCode)
        return isNew ? 640 : 560;
    return isNew ? 580 : 500;
}

}  // namespace korvane
