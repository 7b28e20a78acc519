#pragma once

// IslandMeetingNotesEditor: the meeting session panel's edit by hand of one written answer (notes,
// minutes and the like). `begin()` loads an answer's text; every change of the text through
// setText() schedules a save 0.7 s later, replacing the one scheduled before, so typing saves once
// a pause is long enough; `commit()` saves at once; `revert()` drops the typed text and has the
// model's own text put back. Saves go through the writer the program connects (the meetings
// coordinator, or the stored session of the edit when the coordinator no longer holds it); an
// editor that is not connected keeps the text and saves nothing. The scheduled save holds the
// editor weakly: once the editor is gone it does nothing. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class Scheduler;

// Where the editor's saves go.
struct IslandMeetingNotesWriter {
    // Writes `text` into the answer `answerID` of the session `sessionID` (none: not stored yet).
    std::function<void(std::optional<Uuid> sessionID, Uuid answerID, std::string text)>
        editAnswer{};
    // Puts the model's own text back into the answer.
    std::function<void(std::optional<Uuid> sessionID, Uuid answerID)> revertAnswer{};
    // The session the meetings coordinator shows now, which an edit that begins belongs to.
    std::function<std::optional<Uuid>()> shownSession{};
};

class IslandMeetingNotesEditor {
public:
    static constexpr Duration kSaveDelay = std::chrono::milliseconds(700);

    IslandMeetingNotesEditor() = default;
    IslandMeetingNotesEditor(const IslandMeetingNotesEditor&) = delete;
    IslandMeetingNotesEditor& operator=(const IslandMeetingNotesEditor&) = delete;

    // The delayed saves run on `mainQueue`, which outlives the editor.
    void connect(Scheduler& mainQueue, IslandMeetingNotesWriter writer);

    // The answer being edited (none while idle) and the edited text. Views write the text through
    // setText() only.
    Observable<std::optional<Uuid>> answerID;
    Observable<std::string> text;
    bool isEditing() const { return answerID.get().has_value(); }
    // Whether a delayed save waits.
    bool savePending() const { return pending_.active(); }

    // Commits any edit in progress, then loads this answer's text (no save is scheduled).
    void begin(Uuid answer, std::string answerText);
    // Stores the text; a text that differs schedules the delayed save of it.
    void setText(std::string newText);
    // Cancels the delayed save and writes the current text into the answer now; editing stays
    // on. Nothing while idle.
    void commit();
    // Commits, then ends editing (answer and text cleared).
    void finish();
    // Cancels the delayed save, ends editing without saving and has the model's own text put
    // back into the answer. Nothing while idle.
    void revert();

    // How many saves reached the writer (delayed and committed).
    std::size_t savesForTest() const { return saves_; }

private:
    void save(std::optional<Uuid> session, Uuid answer, std::string savedText);

    Scheduler* mainQueue_ = nullptr;
    IslandMeetingNotesWriter writer_;
    // The session the edit began in: its saves go there even after the panel moved on.
    std::optional<Uuid> session_;
    Subscription pending_;
    std::size_t saves_ = 0;
    std::shared_ptr<IslandMeetingNotesEditor*> self_ =
        std::make_shared<IslandMeetingNotesEditor*>(this);
};

}  // namespace korvane
