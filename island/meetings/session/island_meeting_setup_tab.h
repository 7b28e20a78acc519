#pragma once

// IslandMeetingSetupTab: the Setup tab of a meeting session panel, as plain state. It shows how
// the meetings coordinator writes this session up: the session's own meeting setup or, while it
// has none, the user's defaults (AppSettings' meeting settings, rebuilt at each read), and edits
// it through the coordinator (output, participants, role, background, the calendar meeting it is
// filed under, the defaults). Beside the setup it edits three settings shared by every meeting:
// the recurring-series label, the conversation language and the model of meeting notes. Its only
// own state is which of its two lists is open and the languages offered, loaded once per
// appearance. `view` is recomputed whenever the coordinator or a setting it shows publishes a
// change. Everything it references outlives it. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_meeting_setup.h"
#include "settings/settings_destination.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;

struct IslandMeetingSetupTabInputs {
    // The meetings coordinator.
    AssistantCoordinator& coordinator;
    AppSettings& settings;
    // Opens the settings window at a pane (the Meetings page's callback).
    std::function<void(SettingsDestination)> openSettingsAt;
    LoadSpeechLanguages loadLanguages;
};

// Whether a removed participant's key still stands inside one of the kept names' keys as whole
// words: "ann" inside "ann smith" does, inside "joanna" it does not. An empty key never does.
bool attendeeKeyKeptIn(std::string_view removedKey, std::string_view keptKey);

class IslandMeetingSetupTab {
public:
    struct OutputChip {
        AssistantMeetingOutput output = AssistantMeetingOutput::notes;
        std::string title;
        std::string symbol;
        std::string help;
        bool marked = false;
        bool operator==(const OutputChip&) const = default;
    };
    struct ChoiceRow {
        // A language code, or an engine id.
        std::string key;
        std::string title;
        bool marked = false;
        bool operator==(const ChoiceRow&) const = default;
    };
    struct View {
        // No setup of its own: the badge reads "My Defaults" and "Use My Defaults" is absent.
        bool followsDefaults = true;
        std::vector<OutputChip> outputs;
        std::vector<std::string> guests;
        bool guestsFromCalendar = false;
        // "3 of 5" while the calendar named only some of the invitation; empty otherwise.
        std::string partialGuestsText;
        // A calendar meeting is attached: "Revert" and the Calendar block show.
        std::optional<std::string> calendarTitle;
        std::string participantsHelp;
        std::string role;
        std::string background;
        std::string seriesLabel;
        // Why the last series label typed was not kept (the settings cannot hold one that large);
        // empty once one is.
        std::string seriesLabelError;
        std::string languageValue;
        bool choosingLanguage = false;
        std::vector<ChoiceRow> languageRows;
        std::string modelSummary;
        bool choosingModel = false;
        std::vector<ChoiceRow> modelRows;
        bool operator==(const View&) const = default;
    };

    explicit IslandMeetingSetupTab(IslandMeetingSetupTabInputs inputs);
    IslandMeetingSetupTab(const IslandMeetingSetupTab&) = delete;
    IslandMeetingSetupTab& operator=(const IslandMeetingSetupTab&) = delete;

    Observable<View> view;

    // The effective setup: the session's own, else the defaults.
    AssistantMeetingSetup effectiveSetup() const;

    // The tab appeared: loads the languages offered (once per appearance).
    void appear();

    // Setup state.
    void saveAsDefaults();
    void useDefaults();
    // Setup edits through the coordinator; the first gives a session that follows the defaults a
    // setup of its own.
    void chooseOutput(AssistantMeetingOutput output);
    // The participants field's new list: names the user removed are remembered by key, unless
    // a kept name still holds them; the list is stored as the field gave it.
    void setGuests(const std::vector<std::string>& names);
    void setRole(const std::string& role);
    void setBackground(const std::string& background);
    void revertGuests();
    void unlinkMeeting();

    // Settings shared by every meeting.
    void setSeriesLabel(const std::string& label);
    void toggleLanguageList();
    void toggleModelList();
    void chooseLanguage(const std::string& code);
    void chooseModel(const std::string& engineID);
    void manageModels();
    void openAssistantSettings();

    void redraw();

private:
    View compute() const;
    std::vector<ChoiceRow> modelRows() const;
    std::string modelSummary() const;

    IslandMeetingSetupTabInputs inputs_;
    bool choosingLanguage_ = false;
    bool choosingModel_ = false;
    std::string seriesLabelError_;
    std::vector<TranslationLanguage> languages_;
    std::vector<Subscription> watches_;
    // A language load still running after the tab is gone finds this gone and stores nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
