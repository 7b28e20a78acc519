#include "dictation/history/history_reinsertion.h"

#include <utility>

#include "core/program_instance.h"
#include "core/scheduling/scheduler.h"
#include "dictation/coordinator/caret_insertion.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/seam/insertion_seam.h"
#include "settings/app_settings.h"

namespace korvane {

HistoryReinsertion::HistoryReinsertion(HistoryReinsertionEnvironment environment)
    : env_(std::move(environment)) {}

HistoryReinsertion& HistoryReinsertion::shared() {
    return ProgramInstance<HistoryReinsertion>::get("HistoryReinsertion::shared()");
}

void HistoryReinsertion::insertIntoPreviousApp(std::string text) {
    // The timers that have run are dropped here, never from inside their own task.
    pending_.remove_if([](const Pending& pending) { return pending.done; });
    if (env_.leaveProgram)
        env_.leaveProgram();
    // The timer's token is kept until it has run, so that the insertion outlives the page.
    Pending& pending = pending_.emplace_back();
    pending.timer = env_.mainQueue.after(kSettleDelay, [this, &pending, text = std::move(text)] {
        pending.done = true;
        insertNow(text);
    });
}

void HistoryReinsertion::insertNow(const std::string& text) {
    // The program's own focused editor first, as a live dictation reads it.
    CaretContext context;
    if (auto own = env_.insertion.ownFieldCaretContext())
        context = std::move(*own);
    else
        context = env_.caretReader.readCaretContext();
    context.language.reset();
    const InsertionSeam::Plan plan = InsertionSeam::decide(text, context);
    const std::string composed = text.empty() ? text : CaretInsertion::composeInsertion(text, plan);
    (void)env_.insertion.insert(composed, static_cast<int>(text.empty() ? 0 : plan.deleteBefore),
                                env_.settings.directInput.get(),
                                env_.settings.saveTextToClipboard.get());
}

}  // namespace korvane
