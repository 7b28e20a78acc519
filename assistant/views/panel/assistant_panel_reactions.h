#pragma once

// AssistantPanelReactions: what the assistant panel does when the values it shows change while
// it is on screen: a new answer keeps the thread it went to in view; a new speech language
// restarts live-answers listening; another session shows its newest thread with an empty
// follow-up field and no label picker; switching layouts closes the picker and any card and ends
// the sidebar's selection; hiding the sidebar ends it too; opening the picker closes a card. None
// runs for the values the panel opens with. It also loads the speech languages of the current
// mode into the view state, again whenever the mode changes; a load started for an earlier mode
// is dropped when it finishes late.
//
// Main thread. The reactions stop when the object is destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/observable.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct AssistantAnswer;

class AssistantPanelReactions {
public:
    // Loads the speech languages offered for a language code, the code's own entry included,
    // and reports them on the main thread.
    using LoadLanguages = std::function<void(
        const std::string& code, std::function<void(std::vector<TranslationLanguage>)> done)>;

    AssistantPanelReactions(AssistantPanelInputs& inputs, AssistantPanelViewState& state,
                            LoadLanguages loadLanguages);
    ~AssistantPanelReactions();
    AssistantPanelReactions(const AssistantPanelReactions&) = delete;
    AssistantPanelReactions& operator=(const AssistantPanelReactions&) = delete;

private:
    void followNewestAnswer();
    void loadLanguages(AssistantMode mode);

    AssistantPanelInputs& inputs_;
    AssistantPanelViewState& state_;
    LoadLanguages load_;
    std::size_t answerCount_;
    std::string language_;
    bool compact_;
    bool sidebarVisible_;
    // Bumped for every load, so that only the latest one stores its list.
    std::shared_ptr<int> languageLoad_ = std::make_shared<int>(0);
    std::vector<Subscription> subscriptions_;
};

// The thread the answers pane keeps in view after the answers changed: none (the newest thread)
// when there are no answers or the last answer belongs to the newest thread; else the index of
// the older thread the last answer went to.
std::optional<int> assistantBrowsedThreadAfterChange(const std::vector<AssistantAnswer>& answers);

}  // namespace korvane
