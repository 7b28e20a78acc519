#include "app/about/privacy/privacy_details.h"

#include <fmt/core.h>

#include "core/format/list_text.h"
#include "core/localized.h"
#include "dictation/quick_control.h"

namespace korvane::app {
namespace {

// `format` is a localized text with one "{}".
std::string privacyFormat(const std::string& format, std::string_view value) {
    return fmt::format(fmt::runtime(format), value);
}

std::string onOff(bool on) {
    return on ? localized("PrivacyDetails", "On") : localized("PrivacyDetails", "Off");
}

PrivacyDetailsRow plainRow(const char* symbol, std::string title, std::string text,
                           std::optional<bool> status = std::nullopt) {
    PrivacyDetailsRow row{symbol, std::move(title), std::move(text),
                          {},     std::nullopt,     PrivacyStatusTone::secondary};
    if (status)
        row.status = onOff(*status);
    return row;
}

const char* engineSymbol(EngineSlot slot) {
    switch (slot) {
        case EngineSlot::cleanup:
            return "wand.and.sparkles";
        case EngineSlot::translation:
            return "globe";
        case EngineSlot::assist:
            return "wand.and.stars";
        case EngineSlot::meetingNotes:
            return "list.clipboard";
        case EngineSlot::chat:
            return "text.bubble";
    }
    return "text.bubble";
}

std::vector<QuickControl> slotFeatures(EngineSlot slot) {
    switch (slot) {
        case EngineSlot::cleanup:
            return {QuickControl::cleanup, QuickControl::correctSelection,
                    QuickControl::editSelection};
        case EngineSlot::translation:
            return {QuickControl::translateDictation, QuickControl::translateSelection};
        default:
            return {};
    }
}

// Spaces in an engine's name become no-break spaces, so the caption wraps before the name.
std::string unbreakable(std::string_view name) {
    std::string out;
    for (char c : name)
        out += c == ' ' ? std::string("\u00a0") : std::string(1, c);
    return out;
}

PrivacyDetailsSection onThisComputer(const PrivacyReport& report) {
    return {
        localized("PrivacyDetails", "On This Computer"),
        std::nullopt,
        {
            plainRow("waveform", localized("PrivacyDetails", "Speech Recognition"),
                     localized("PrivacyDetails",
                               "Dictation, the AI Assistant and meetings are transcribed on this "
                               "computer. Your voice is never uploaded.")),
            plainRow("internaldrive", localized("PrivacyDetails", "What Korvane Keeps"),
                     localized("PrivacyDetails",
                               "Transcriptions, notes, recordings, screenshots, clipboard history "
                               "and statistics are stored only on this computer.")),
            plainRow("calendar", localized("PrivacyDetails", "Calendar"),
                     localized("PrivacyDetails", "Read on this computer and never changed.")),
            plainRow("checklist", localized("PrivacyDetails", "Reminders"),
                     localized("PrivacyDetails",
                               "With Reminders connected, your reminder lists are read on this "
                               "computer, and added, checked off or moved only when you ask. Your "
                               "other devices get them through whatever syncs those lists, as "
                               "they get every reminder. Nothing else is sent."),
                     report.remindersOn),
            plainRow("web.camera", localized("PrivacyDetails", "Camera"),
                     localized("PrivacyDetails",
                               "The camera mirror shows your camera on this computer while it's "
                               "open on screen, and never while the computer is locked. Nothing "
                               "is recorded, saved or sent."),
                     std::nullopt),
            plainRow("bell.badge", localized("PrivacyDetails", "Notifications"),
                     localized("PrivacyDetails",
                               "With notifications at the top of the screen, each banner from "
                               "your apps is read on this computer to show it there. The "
                               "Notifications page keeps them in memory until Korvane quits. "
                               "Nothing is written to disk or sent."),
                     report.appNotificationsOn),
            plainRow("arrow.down.circle", localized("PrivacyDetails", "Downloads"),
                     localized("PrivacyDetails",
                               "With Downloads on, the names, sizes and kinds of the files in the "
                               "folders you chose, and the sites they came from, are read on this "
                               "computer to list them at the top of the screen. Nothing is sent."),
                     report.downloadsOn),
            plainRow("photo.tv", localized("PrivacyDetails", "Wallpaper"),
                     localized("PrivacyDetails",
                               "The Wallpaper page reads the pictures and folders you added on "
                               "this computer, to show them small. Nothing is sent."),
                     report.wallpaperOwnPicturesOn),
        },
    };
}

PrivacyDetailsSection aiEngines(const PrivacyReport& report, std::string_view locale) {
    PrivacyDetailsSection section{
        localized("PrivacyDetails", "AI Engines"),
        localized("PrivacyDetails",
                  "Each feature runs on the engine picked for it in Settings. The built-in "
                  "model, or a server on this computer such as Ollama or LM Studio, sends "
                  "nothing; a cloud provider receives the text the feature works on."),
        {}};
    for (const auto& engine : report.engines)
        section.rows.push_back(privacyEngineRow(engine, locale));
    if (!report.attendeeNameRecipients.empty()) {
        section.rows.push_back(plainRow(
            "person.2", localized("PrivacyDetails", "Attendee Names"),
            privacyFormat(
                localized("PrivacyDetails",
                          "Names from your calendar go to {} along with the meeting. Turn this off "
                          "in Settings ▸ Calendar."),
                conjunctionList(report.attendeeNameRecipients, locale))));
    }
    if (!report.sessionTitleRecipients.empty()) {
        section.rows.push_back(plainRow(
            "text.badge.star", localized("PrivacyDetails", "Session Titles"),
            privacyFormat(
                localized("PrivacyDetails",
                          "When a session ends, its transcript and the names of your series go to "
                          "{} to give it a title and summary."),
                conjunctionList(report.sessionTitleRecipients, locale))));
    }
    if (report.claudeCodeInUse) {
        std::string text = localized(
            "PrivacyDetails",
            "To answer, Claude can also search and open web pages. It can't change your files. "
            "Your Claude Code settings decide where its runs go — Anthropic or another provider.");
        if (report.claudeCodeConnectorCheck)
            text += localized("PrivacyDetails",
                              " At launch, Korvane may also ask it which connectors it can use.");
        section.rows.push_back(
            plainRow("terminal", localized("PrivacyDetails", "Claude Code"), std::move(text)));
    }
    return section;
}

PrivacyDetailsSection onlineFeatures(const PrivacyReport& report,
                                     const PrivacyDetailsFacts& facts) {
    PrivacyDetailsSection section{
        localized("PrivacyDetails", "Online Features"),
        std::nullopt,
        {
            plainRow("cloud.sun", localized("PrivacyDetails", "Weather"),
                     localized("PrivacyDetails",
                               "The weather service gets the location you asked for the weather "
                               "at. So does the map service, to name the town and its time zone "
                               "— or the town you typed, to find it."),
                     report.weatherOn),
            plainRow("quote.bubble", localized("PrivacyDetails", "Lyrics"),
                     privacyFormat(
                         localized("PrivacyDetails",
                                   "LRCLIB ({}) gets the title, artist, album and length of the "
                                   "song that's playing, and which version of Korvane is asking."),
                         facts.lyricsHost),
                     report.lyricsOn),
            plainRow("photo", localized("PrivacyDetails", "Cover Art"),
                     privacyFormat(localized("PrivacyDetails",
                                             "For a song whose player shows no cover, the iTunes "
                                             "Search service ({}) gets its title and artist, and "
                                             "your region, to find one."),
                                   facts.artworkHost),
                     report.coverArtOn),
        }};
    if (facts.songRecognitionOffered) {
        section.rows.push_back(plainRow(
            "shazam.logo.fill", localized("PrivacyDetails", "Recognize Song"),
            localized("PrivacyDetails",
                      "Shazam gets a fingerprint of the sound — only when you press Recognize "
                      "Song. Add to Shazam saves the song to your own Shazam library.")));
    }
    return section;
}

PrivacyDetailsSection korvaneItself(const PrivacyReport& report, const PrivacyDetailsFacts& facts) {
    PrivacyDetailsSection section{localized("PrivacyDetails", "Korvane Itself"), std::nullopt, {}};
    if (facts.updateServerHost) {
        section.rows.push_back(plainRow(
            "arrow.triangle.2.circlepath", localized("PrivacyDetails", "Software Update"),
            report.automaticUpdateChecks
                ? privacyFormat(localized("PrivacyDetails",
                                          "Korvane asks {} for a newer version automatically."),
                                *facts.updateServerHost)
                : privacyFormat(
                      localized("PrivacyDetails",
                                "Korvane asks {} for a newer version only when you check."),
                      *facts.updateServerHost)));
    }
    section.rows.push_back(
        plainRow("arrow.down.circle", localized("PrivacyDetails", "Model Downloads"),
                 localized("PrivacyDetails",
                           "Hugging Face serves the speech and language models you download. "
                           "The system's own speech model is installed by its package manager.")));
    return section;
}

}  // namespace

std::string privacyEngineText(const PrivacyReport::EngineUse& engine, std::string_view locale) {
    const std::string name = unbreakable(engine.engineName);
    std::vector<std::string> features;
    for (QuickControl control : slotFeatures(engine.slot))
        features.push_back(quickControlTitle(control));
    if (features.empty())
        return name;
    return conjunctionList(features, locale) + " \u00b7 " + name;
}

std::vector<std::string> privacyEngineDetail(const PrivacyReport::EngineUse& engine) {
    if (!engine.inUse || engine.missing)
        return {};
    if (!engine.destination.leavesThisComputer()) {
        if (engine.localServer)
            return {
                privacyFormat(localized("PrivacyDetails",
                                        "Nothing is sent: the server at {} is on this computer."),
                              *engine.localServer)};
        return {localized("PrivacyDetails", "Nothing is sent: it runs on this computer.")};
    }
    std::vector<std::string> lines{
        engineSlotSentence(engine.slot, engine.destination.recipientName().value_or(""))};
    if (engine.claudeFolder && !engine.claudeFolder->empty())
        lines.push_back(
            privacyFormat(localized("PrivacyDetails", "So do the files Claude reads in “{}”."),
                          *engine.claudeFolder));
    return lines;
}

PrivacyDetailsRow privacyEngineRow(const PrivacyReport::EngineUse& engine,
                                   std::string_view locale) {
    PrivacyDetailsRow row{engineSymbol(engine.slot),
                          engineSlotTitle(engine.slot),
                          privacyEngineText(engine, locale),
                          privacyEngineDetail(engine),
                          std::nullopt,
                          PrivacyStatusTone::secondary};
    if (!engine.inUse) {
        row.status = localized("PrivacyDetails", "Not in Use");
    } else if (engine.destination.leavesThisComputer()) {
        row.status = privacyFormat(localized("PrivacyDetails", "Sent to {}"),
                                   engine.destination.recipientName().value_or(""));
        row.statusTone = PrivacyStatusTone::leaves;
    } else {
        row.status = localized("PrivacyDetails", "On This Computer");
        row.statusTone = PrivacyStatusTone::stays;
    }
    return row;
}

std::vector<PrivacyDetailsSection> privacyDetailsSections(const PrivacyReport& report,
                                                          const PrivacyDetailsFacts& facts,
                                                          std::string_view locale) {
    return {onThisComputer(report), aiEngines(report, locale), onlineFeatures(report, facts),
            korvaneItself(report, facts)};
}

}  // namespace korvane::app
