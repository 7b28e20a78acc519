#include "assistant/privacy/privacy_report.h"

#include <fmt/core.h>

#include <algorithm>

#include "assistant/claude/claude_code_config.h"
#include "core/format/list_text.h"
#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "core/http/url.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/engines/remote_model_address.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model_template.h"

namespace korvane {
namespace {

std::optional<std::string> normalisedHost(const std::string& rawBase) {
    const auto address = RemoteEndpoint{rawBase}.baseURL();
    const auto parts = address ? urlParts(*address) : std::nullopt;
    if (!parts || parts->host.empty())
        return std::nullopt;
    return lowerCased(parts->host);
}

// The recipients of the engines of the slots `wanted` picks, in slot order, each named once.
template <class Wanted>
std::vector<std::string> privacyRecipients(const std::vector<PrivacyReport::EngineUse>& engines,
                                           Wanted wanted) {
    std::vector<std::string> names;
    for (const auto& engine : engines) {
        if (!wanted(engine.slot))
            continue;
        if (auto name = engine.destination.recipientName())
            names.push_back(std::move(*name));
    }
    return PrivacyReport::uniqueNames(names);
}

}  // namespace

bool engineSlotInUse(EngineSlot slot, const PrivacyInputs& inputs) {
    switch (slot) {
        case EngineSlot::cleanup:
            return inputs.cleanupOn || inputs.correctSelectionOn || inputs.editSelectionOn;
        case EngineSlot::translation:
            return inputs.translateDictationOn || inputs.translateSelectionOn;
        case EngineSlot::assist:
        case EngineSlot::meetingNotes:
        case EngineSlot::chat:
            return true;
    }
    return true;
}

EngineDestination privacyDestination(const RemoteModel& model,
                                     const EngineDestination& claudeCodeDestination) {
    if (model.kind == RemoteModelKind::claudeCode)
        return claudeCodeDestination;
    const std::string raw = rawBaseURL(model.host, model.port);
    if (RemoteEndpoint::isLoopback(raw))
        return EngineDestination::thisMac();
    const auto host = normalisedHost(raw);
    if (!host)
        return EngineDestination::server(remoteModelAddressLabel(model));
    for (const auto& preset : RemoteModelTemplate::cloudProviders()) {
        if (normalisedHost(rawBaseURL(preset.host, preset.port)) == host)
            return EngineDestination::server(preset.name);
    }
    return EngineDestination::server(*host);
}

PrivacyReport::EngineUse PrivacyReport::EngineUse::of(EngineSlot slot,
                                                      const PrivacyInputs& inputs) {
    EngineUse use;
    use.slot = slot;
    use.inUse = engineSlotInUse(slot, inputs);
    const auto id = inputs.engineIDs.find(slot);
    const auto choice =
        PolishEngineChoice::fromID(id == inputs.engineIDs.end() ? PolishEngineChoice::kBuiltinID
                                                                : std::string_view(id->second));
    if (choice.isBuiltin()) {
        use.engineName = inputs.builtinModelName;
        return use;
    }
    const auto model = std::find_if(
        inputs.remoteModels.begin(), inputs.remoteModels.end(),
        [&](const RemoteModel& candidate) { return candidate.id == *choice.remoteID; });
    if (model == inputs.remoteModels.end()) {
        use.engineName = "\u2014";
        use.missing = true;
        return use;
    }
    use.engineName = model->name;
    const auto route = inputs.claudeCodeRoutes.find(model->id);
    const ClaudeCodeRoute claudeRoute =
        route == inputs.claudeCodeRoutes.end() ? ClaudeCodeRoute{} : route->second;
    use.destination = privacyDestination(*model, claudeRoute.destination);
    const bool onThisComputer = !use.destination.leavesThisComputer();
    if (model->kind == RemoteModelKind::claudeCode) {
        const auto config = ClaudeCodeConfig::of(*model);
        use.claudeFolder = config ? config->folderName() : std::string();
        if (onThisComputer)
            use.localServer = claudeRoute.server;
    } else if (onThisComputer) {
        use.localServer = remoteModelAddressLabel(*model);
    }
    return use;
}

PrivacyReport::PrivacyReport(const PrivacyInputs& inputs)
    : weatherOn(inputs.weatherOn),
      lyricsOn(inputs.lyricsOn),
      coverArtOn(inputs.coverArtOn),
      automaticUpdateChecks(inputs.automaticUpdateChecks),
      appNotificationsOn(inputs.appNotificationsOn),
      downloadsOn(inputs.downloadsOn),
      wallpaperOwnPicturesOn(inputs.wallpaperOwnPicturesOn),
      remindersOn(inputs.remindersOn) {
    for (EngineSlot slot : kAllEngineSlots)
        engines.push_back(EngineUse::of(slot, inputs));
    if (inputs.calendarOn && inputs.attendeeNamesToRemote) {
        attendeeNameRecipients = privacyRecipients(engines, [](EngineSlot slot) {
            return slot == EngineSlot::assist || slot == EngineSlot::meetingNotes;
        });
    }
    if (inputs.sessionsSaved)
        sessionTitleRecipients = privacyRecipients(engines, isSessionTitleSlot);
    for (const auto& engine : engines) {
        if (!engine.claudeFolder)
            continue;
        claudeCodeInUse = claudeCodeInUse || engine.inUse;
        claudeCodeConnectorCheck = claudeCodeConnectorCheck || isSessionTitleSlot(engine.slot);
    }
}

std::vector<PrivacyReport::EngineUse> PrivacyReport::enginesLeavingMac() const {
    std::vector<EngineUse> leaving;
    for (const auto& engine : engines) {
        if (engine.inUse && engine.destination.leavesThisComputer())
            leaving.push_back(engine);
    }
    return leaving;
}

std::string PrivacyReport::summary(std::string_view locale) const {
    const auto leaving = enginesLeavingMac();
    if (leaving.empty())
        return localized("PrivacyReport", "AI runs on this computer too.");
    std::vector<std::string> features;
    std::vector<std::string> recipients;
    for (const auto& engine : leaving) {
        features.push_back(engineSlotTitle(engine.slot));
        if (auto name = engine.destination.recipientName())
            recipients.push_back(std::move(*name));
    }
    recipients = uniqueNames(recipients);
    const std::string featureList = conjunctionList(features, locale);
    if (recipients.size() == 1) {
        return fmt::format(fmt::runtime(localized("PrivacyReport", "Text for {} goes to {}.")),
                           featureList, recipients.front());
    }
    return fmt::format(
        fmt::runtime(localized("PrivacyReport", "Text for {} leaves this computer.")), featureList);
}

std::vector<std::string> PrivacyReport::uniqueNames(const std::vector<std::string>& names) {
    std::vector<std::string> unique;
    for (const auto& name : names) {
        if (std::find(unique.begin(), unique.end(), name) == unique.end())
            unique.push_back(name);
    }
    return unique;
}

}  // namespace korvane
