#pragma once

// AssistantLabelPicker: the label picker's state and rules, apart from its card. The picker files
// its target (one saved session, several, or the live conversation) under series, takes them off,
// and creates a series from the typed query with an optional colour, keeping a session to three
// series. Everything it shows is derived afresh from the store, the coordinator and the settings
// by `view()`; nothing is cached between calls. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant/assistant_label_target.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionStore;

class AssistantLabelPicker {
public:
    // What the picker reads and asks of the coordinator of the live conversation; the references
    // outlive the picker.
    struct Conversation {
        const Observable<AssistantMode>& mode;
        const Observable<std::optional<Uuid>>& activeSessionID;
        const Observable<std::vector<std::string>>& sessionLabels;
        std::function<void(std::string_view label)> toggleSessionLabel;
        std::function<void()> reloadSessionLabels;

        static Conversation of(AssistantCoordinator& coordinator);
    };

    enum class RowState { off, mixed, on };

    // One series of the mode as the picker lists it.
    struct Row {
        std::string name;        // as first spelled
        std::string key;         // its label key: the row's identity
        std::int64_t count = 0;  // the mode's sessions carrying it, not the target's
        RowState state = RowState::off;
        bool enabled = true;
        std::string help;
        int colorIndex = 0;  // palette index, wrapped
    };

    // What the card shows now.
    struct View {
        AssistantMode mode = AssistantMode::liveAnswers;
        std::string title;
        std::string subtitle;
        std::string placeholder;
        bool atCap = false;
        bool isFiltering = false;
        bool canCreate = false;
        std::string createText;   // "Create “name”" with the name as it would be stored
        int swatchSelection = 0;  // the pending colour, else the new series' own
        std::vector<Row> rows;    // the filtered vocabulary, in the store's order
        int rowCount = 0;         // rows, plus the create row while one can create
        double listHeight = 0;
        std::optional<std::string> hint;       // the mode's explanation while it has no series
        std::optional<std::string> limitNote;  // the cap or the left-out note
        // Why the typed name makes no label (it has no letter, number or symbol); nothing is
        // created from it and the text stays as typed.
        std::optional<std::string> unusableNote;
    };

    AssistantLabelPicker(Conversation conversation, AssistantSessionStore& store,
                         AppSettings& settings, AssistantLabelTarget target);

    const AssistantLabelTarget& target() const { return target_; }

    // The text of the filter-or-create field.
    std::string query;
    // The palette index chosen for the series about to be created; cleared by submit().
    std::optional<std::int64_t> pendingColor;
    // Selected sessions the last bulk filing left out because they had three series.
    std::int64_t cappedOut = 0;

    View view() const;
    AssistantMode mode() const;

    // Files the target under the series, or takes it off when the target carries it.
    void toggle(const std::string& name);
    // Files the normalized query: an existing series in its own spelling, else a new one with the
    // pending colour stored first. Nothing at all when the query is no label. Clears the query and
    // the pending colour.
    void submit();

    static std::string helpText(AssistantLabelTarget::Kind target, RowState state);

private:
    Conversation coordinator_;
    AssistantSessionStore& store_;
    AppSettings& settings_;
    AssistantLabelTarget target_;
};

}  // namespace korvane
