// Titling saved sessions that are worth a title, and the labels of the session on screen.

#include "assistant/coordinator/labelling/session_labeller.h"

#include <utility>

#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/sessions/assistant_session_store.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

namespace {

// The excerpt a session is titled from, in characters.
constexpr std::size_t kTitlingExcerptLimit = 3000;
// Series labels offered to the titling job.
constexpr std::size_t kTitlingCandidateLabels = 12;

}  // namespace

SessionLabeller::SessionLabeller(SessionLabellerEnvironment environment)
    : environment_(std::move(environment)) {}

void SessionLabeller::titleSessionIfNeeded(std::optional<Uuid> sessionID) {
    Observable<std::set<Uuid>>& summarizing = environment_.summarizingSessions;
    if (!sessionID || summarizing.get().contains(*sessionID))
        return;
    const std::optional<AssistantSessionRecord> record = environment_.sessions.session(*sessionID);
    if (!record || record->title || record->generatedTitle)
        return;
    std::string excerpt = labellingExcerpt(*record, kTitlingExcerptLimit);
    if (!isWorthTitling(*record, excerpt) || !environment_.titleSession)
        return;

    auto titling = summarizing.get();
    titling.insert(*sessionID);
    summarizing.set(std::move(titling));

    const AssistantMode sessionMode = record->mode.value_or(AssistantMode::liveAnswers);
    SessionTitlingJob job{
        .sessionID = *sessionID,
        .excerpt = std::move(excerpt),
        .languageName =
            TranslationLanguage{assistantLanguageFor(environment_.settings, sessionMode)}
                .promptName(),
        .record = *record,
    };
    if (!record->labels || record->labels->empty()) {
        for (const AssistantLabelUsage& usage : environment_.sessions.labels(sessionMode)) {
            if (job.candidateLabels.size() == kTitlingCandidateLabels)
                break;
            job.candidateLabels.push_back(usage.name);
        }
    }
    environment_.titleSession(
        job, [&summarizing, alive = std::weak_ptr<int>(lifetime_), id = *sessionID] {
            if (alive.expired())
                return;
            auto remaining = summarizing.get();
            remaining.erase(id);
            summarizing.set(std::move(remaining));
        });
}

void SessionLabeller::toggleSessionLabel(std::string_view label) {
    std::optional<std::vector<std::string>> labels =
        toggledAssistantLabels(environment_.sessionLabels.get(), label);
    if (!labels)
        return;
    environment_.sessionLabels.set(*labels);
    if (const std::optional<Uuid> sessionID = environment_.activeSessionID.get())
        environment_.sessions.setLabels(*labels, *sessionID);
}

void SessionLabeller::reloadSessionLabels() {
    const std::optional<Uuid> sessionID = environment_.activeSessionID.get();
    if (!sessionID)
        return;
    const std::optional<AssistantSessionRecord> record = environment_.sessions.session(*sessionID);
    if (!record)
        return;
    std::vector<std::string> stored = record->labels.value_or(std::vector<std::string>{});
    if (environment_.sessionLabels.get() != stored)
        environment_.sessionLabels.set(std::move(stored));
}

}  // namespace korvane
