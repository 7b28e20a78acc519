// Opening a saved session in the coordinator that owns its mode, without losing what is in
// flight: a live capture is parked and goes on in the background, a conversation an answer is
// still written for is kept aside (detached), and a session already held here (a parked capture,
// a detached copy, the one shown) is brought back rather than loaded twice. The session's stored
// pictures load after its text is on screen.

#include <algorithm>

#include "assistant/assistant_screenshot_store.h"
#include "assistant/assistant_session_record.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "core/scheduler.h"

namespace korvane {

void AssistantCoordinator::openSession(const AssistantSessionRecord& record) {
    const AssistantMode sessionMode = record.effectiveMode();
    if (!handles(sessionMode))
        return;
    if (mode.get() != sessionMode)
        switchMode(sessionMode);

    const auto parked = parkedCaptures_.find(sessionMode);
    const bool hasParked = parked != parkedCaptures_.end();
    if (hasParked && parked->second.sessionID == record.id) {
        unparkCapture(sessionMode);
        return;
    }
    if (activeSessionID.get() == record.id)
        return;

    // Make room for the session.
    const AssistantWorkspace shown = AssistantWorkspace::shown(sessionMode);
    saveConversation(shown);
    if (!hasParked && captureModes.get().contains(sessionMode)) {
        // The live conversation keeps its token and its setup, and its lines keep arriving there.
        AssistantConversation live = currentConversation();
        live.parkedSetup = sessionSetup.get();
        parkedCaptures_.insert_or_assign(sessionMode, std::move(live));
    } else {
        detachIfAnswering();
        titleSessionIfNeeded(activeSessionID.get());
    }
    if (adoptDetachedConversation(record))
        return;

    // A new token: results for the conversation shown before no longer reach these fields.
    AssistantConversation opened;
    ConversationContent content = conversationContent(record);
    opened.utterances = std::move(content.utterances);
    opened.answers = std::move(content.answers);
    opened.sessionID = record.id;
    opened.sessionStartedAt = record.startedAt;
    opened.sessionLabels = record.labels.value_or(std::vector<std::string>{});
    opened.calendarEvent = record.calendarEvent;
    opened.meetingSetup = record.meetingSetup;
    opened.sessionTemplateName = sessionTemplateName_;
    opened.setupCameFromOpenedSession = setupCameFromOpenedSession_;
    if (sessionMode == AssistantMode::liveAnswers) {
        // The session's scenario with the rest of the user's setup; a new conversation goes back
        // to the template's.
        opened.sessionTemplateName = record.templateName;
        AssistantSessionSetup setup = sessionSetup.get();
        setup.scenario = record.scenario;
        sessionSetup.set(setup);
        opened.setupCameFromOpenedSession = true;
    }
    if (!opened.answers.empty()) {
        opened.agentDelivery.answer = opened.answers.back().id;
        opened.notesUtteranceCount = static_cast<std::int64_t>(opened.utterances.size());
    }
    const std::vector<AssistantUtterance> lines = opened.utterances;
    showConversation(std::move(opened));
    restoreScreenshots(shown, lines);
    refreshCaptureIndexes();
}

AssistantCoordinator::ConversationContent AssistantCoordinator::conversationContent(
    const AssistantSessionRecord& record) {
    ConversationContent content;
    content.utterances.reserve(record.lines.size());
    for (const AssistantSessionLine& line : record.lines)
        content.utterances.push_back(AssistantUtterance::restored(line));
    content.answers.reserve(record.answers.size());
    for (const AssistantSessionAnswer& saved : record.answers)
        content.answers.push_back(AssistantAnswer::restored(saved, record.effectiveMode()));
    return content;
}

bool AssistantCoordinator::adoptDetachedConversation(const AssistantSessionRecord& record) {
    const auto held = std::find_if(detached_.begin(), detached_.end(), [&](const auto& entry) {
        return entry.second.mode == mode.get() && entry.second.conversation.sessionID == record.id;
    });
    if (held == detached_.end())
        return false;
    AssistantConversation adopted = std::move(held->second.conversation);
    detached_.erase(held);
    if (adopted.parkedSetup)
        sessionSetup.set(*adopted.parkedSetup);
    adopted.parkedSetup.reset();
    // Its own token stays, so a run still writing for it lands on screen.
    const std::vector<AssistantUtterance> lines = adopted.utterances;
    showConversation(std::move(adopted));
    restoreScreenshots(AssistantWorkspace::shown(mode.get()), lines);
    refreshCaptureIndexes();
    return true;
}

void AssistantCoordinator::resumeParkedCapture() {
    unparkCapture(mode.get());
}

// One restoration: the lines it was started with, their pictures as they load, one at a time.
struct AssistantCoordinator::ScreenshotRestore {
    AssistantWorkspace place;
    std::vector<AssistantUtterance> lines;
    std::set<Uuid> ids;
    std::size_t next = 0;
    std::map<Uuid, AssistantScreenshot> loaded;  // by utterance id
};

void AssistantCoordinator::restoreScreenshots(const AssistantWorkspace& place,
                                              const std::vector<AssistantUtterance>& lines) {
    auto restore = std::make_shared<ScreenshotRestore>(ScreenshotRestore{place, lines, {}, 0, {}});
    for (const AssistantUtterance& line : lines) {
        if (!line.isScreenshotPlaceholder)
            continue;
        if (line.screenshot)
            restore->ids.insert(line.screenshot->id);
        else if (line.restoredScreenshotID)
            restore->ids.insert(*line.restoredScreenshotID);
    }
    if (restore->ids.empty())
        return;
    std::set<Uuid> loading = loadingScreenshotIDs.get();
    loading.insert(restore->ids.begin(), restore->ids.end());
    loadingScreenshotIDs.set(std::move(loading));
    environment_.mainQueue.post([this, alive = std::weak_ptr<int>(lifetime_), restore] {
        if (!alive.expired())
            loadNextScreenshot(restore);
    });
}

void AssistantCoordinator::loadNextScreenshot(const std::shared_ptr<ScreenshotRestore>& restore) {
    while (restore->next < restore->lines.size()) {
        const AssistantUtterance& line = restore->lines[restore->next++];
        if (line.screenshot || !line.restoredScreenshotID)
            continue;
        environment_.screenshots.loadScreenshot(
            *line.restoredScreenshotID, line.date,
            [this, alive = std::weak_ptr<int>(lifetime_), restore,
             lineID = line.id](std::optional<AssistantScreenshot> picture) {
                if (alive.expired())
                    return;
                if (picture)
                    restore->loaded.insert_or_assign(lineID, std::move(*picture));
                loadNextScreenshot(restore);
            });
        return;
    }

    // The conversation as it is now: lines added or a conversation shown meanwhile are matched by
    // line id, so a conversation that replaced this one is left untouched.
    AssistantConversation current = conversation(restore->place);
    bool changed = false;
    for (AssistantUtterance& line : current.utterances) {
        const auto picture = restore->loaded.find(line.id);
        if (!line.isScreenshotPlaceholder || picture == restore->loaded.end())
            continue;
        line.screenshot = picture->second;
        line.isScreenshotPlaceholder = false;
        changed = true;
    }
    if (changed)
        store(std::move(current), restore->place);

    std::set<Uuid> loading = loadingScreenshotIDs.get();
    for (const Uuid& id : restore->ids)
        loading.erase(id);
    loadingScreenshotIDs.set(std::move(loading));
}

}  // namespace korvane
