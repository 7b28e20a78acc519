#include "meetings/page/island_meeting_notes_editor.h"

#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

void IslandMeetingNotesEditor::connect(Scheduler& mainQueue, IslandMeetingNotesWriter writer) {
    mainQueue_ = &mainQueue;
    writer_ = std::move(writer);
}

void IslandMeetingNotesEditor::begin(Uuid answer, std::string answerText) {
    commit();
    answerID.set(std::nullopt);
    text.set(std::string());
    text.set(std::move(answerText));
    session_ = writer_.shownSession ? writer_.shownSession() : std::nullopt;
    answerID.set(answer);
}

void IslandMeetingNotesEditor::setText(std::string newText) {
    if (newText == text.get())
        return;
    text.set(std::move(newText));
    const std::optional<Uuid> answer = answerID.get();
    if (!answer || !mainQueue_)
        return;
    // The text and answer as they are now: a later keystroke replaces this save.
    std::weak_ptr<IslandMeetingNotesEditor*> weak = self_;
    pending_ = mainQueue_->after(kSaveDelay,
                                 [weak, session = session_, answer = *answer, saved = text.get()] {
                                     const auto self = weak.lock();
                                     if (!self)
                                         return;
                                     IslandMeetingNotesEditor& editor = **self;
                                     editor.pending_ = Subscription();
                                     editor.save(session, answer, saved);
                                 });
}

void IslandMeetingNotesEditor::commit() {
    pending_.reset();
    if (const std::optional<Uuid> answer = answerID.get())
        save(session_, *answer, text.get());
}

void IslandMeetingNotesEditor::finish() {
    commit();
    answerID.set(std::nullopt);
    text.set(std::string());
    session_.reset();
}

void IslandMeetingNotesEditor::revert() {
    const std::optional<Uuid> answer = answerID.get();
    if (!answer)
        return;
    pending_.reset();
    const std::optional<Uuid> session = std::exchange(session_, std::nullopt);
    answerID.set(std::nullopt);
    text.set(std::string());
    if (writer_.revertAnswer)
        writer_.revertAnswer(session, *answer);
}

void IslandMeetingNotesEditor::save(std::optional<Uuid> session, Uuid answer,
                                    std::string savedText) {
    if (!writer_.editAnswer)
        return;
    ++saves_;
    writer_.editAnswer(session, answer, std::move(savedText));
}

}  // namespace korvane
