#pragma once

// SessionLabeller: the titles and labels of saved sessions. It starts the titling job of a saved
// session that has no title yet and is worth one (once at a time per session, marked in
// `summarizingSessions` while it runs), and keeps the labels of the session on screen: toggled one
// at a time, at most three, and taken again from the store after they were edited elsewhere.
//
// Main thread.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
struct SessionTitlingJob;

// What the labeller works with; every reference outlives it.
struct SessionLabellerEnvironment {
    const AppSettings& settings;
    AssistantSessionStore& sessions;
    // Starts the titling job of a saved session and calls `finished` on the main queue when it
    // ends, whatever the outcome. Empty: sessions are not titled.
    std::function<void(const SessionTitlingJob& job, std::function<void()> finished)> titleSession;
    // The sessions whose titling job runs.
    Observable<std::set<Uuid>>& summarizingSessions;
    // The labels and the session of the conversation on screen.
    Observable<std::vector<std::string>>& sessionLabels;
    const Observable<std::optional<Uuid>>& activeSessionID;
};

class SessionLabeller {
public:
    explicit SessionLabeller(SessionLabellerEnvironment environment);

    // Starts the titling job of a saved session that has no title yet and is worth one, offering
    // the series labels of its mode when it has no labels of its own.
    void titleSessionIfNeeded(std::optional<Uuid> sessionID);
    // Adds the label to the shown session, or removes the label it names (compared tidied,
    // composed and case-folded); at most three. Stored when the session is saved. A label that
    // tidies to nothing does nothing.
    void toggleSessionLabel(std::string_view label);
    // Takes the shown session's stored labels again when they differ from the shown ones.
    void reloadSessionLabels();

private:
    SessionLabellerEnvironment environment_;
    // Titling jobs hold this weakly, so they do nothing once the labeller is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
