#pragma once

// LabelSeriesList: the label series of the History settings pane without Qt: what the user has
// open (the series being renamed and its text, the one whose swatches or open action items show,
// the one whose deletion waits for "Delete this label?") and the actions that hand each change to
// its owner: renames and deletions to the session store, colours to the settings. A series is a
// label of one mode, named as the store's vocabulary spells it; the open states match it by mode
// and exact name, so after a rename they no longer match any row. A name that cleans to nothing
// (blank, or punctuation only) is refused with a message and the editor stays open with the text.
// Main thread, like the store and the settings.

#include <cstdint>
#include <optional>
#include <string>

#include "assistant/services/assistant_series_digest.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;

class LabelSeriesList {
public:
    struct Series {
        AssistantMode mode = AssistantMode::liveAnswers;
        std::string name;

        bool operator==(const Series&) const = default;
    };

    // `store` and `settings` outlive the list.
    LabelSeriesList(AssistantSessionStore& store, AppSettings& settings);

    // Whether no mode has a label: the section shows "No Labels Yet".
    bool isEmpty() const;

    const std::optional<Series>& renaming() const { return renaming_; }
    const std::string& renameText() const { return renameText_; }
    // Why the last commit was refused, in the interface language; empty when it was not.
    const std::string& renameError() const { return renameError_; }
    const std::optional<Series>& confirmingDelete() const { return confirmingDelete_; }
    const std::optional<Series>& expanded() const { return expanded_; }
    const std::optional<Series>& recoloring() const { return recoloring_; }

    // Open the series' swatches or action items, or close them when they are its own; opening
    // one closes another series' of the same kind.
    void toggleRecolor(const Series& series);
    void toggleDigest(const Series& series);

    void beginRename(const Series& series);
    void setRenameText(std::string text);
    // Return or "Save": renames the series (merging it into one of the same mode that folds
    // equal); a name that cleans to nothing keeps the editor open with a message.
    void commitRename();
    // Escape or "Cancel": closes the editor; the text is kept.
    void cancelRename();

    void askDelete(const Series& series);
    // "Delete": unfiles the series' sessions of its mode (they stay), drops its colour.
    void confirmDelete();
    // "Cancel", or the question closed otherwise.
    void dismissDelete();

    // The colour index the series shows, and picking one (stored at once; swatches stay open).
    std::int64_t colorIndex(const Series& series) const;
    void chooseColor(const Series& series, std::int64_t index);

    // What the meeting series still owes, from its sessions' notes.
    AssistantSeriesDigest::Result digest(const Series& series) const;

private:
    AssistantSessionStore& store_;
    AppSettings& settings_;
    std::optional<Series> renaming_;
    std::string renameText_;
    std::string renameError_;
    std::optional<Series> confirmingDelete_;
    std::optional<Series> expanded_;
    std::optional<Series> recoloring_;
};

}  // namespace korvane
