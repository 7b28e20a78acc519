#include "assistant/views/panel/assistant_panel_reactions.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"

namespace korvane {

std::optional<int> assistantBrowsedThreadAfterChange(const std::vector<AssistantAnswer>& answers) {
    if (answers.empty()) return std::nullopt;
    const Uuid key = answers.back().thread();
    const std::vector<std::vector<AssistantAnswer>> threads = AssistantAnswer::threads(answers);
    for (std::size_t i = 0; i < threads.size(); ++i) {
        if (threads[i].empty() || threads[i].front().thread() != key) continue;
        // A follow-up in an older thread keeps that thread on screen.
        if (i + 1 < threads.size()) return static_cast<int>(i);
        return std::nullopt;
    }
    return std::nullopt;
}

AssistantPanelReactions::AssistantPanelReactions(AssistantPanelInputs& inputs,
                                                 AssistantPanelViewState& state,
                                                 LoadLanguages load)
    : inputs_(inputs),
      state_(state),
      load_(std::move(load)),
      answerCount_(inputs.coordinator.answers.get().size()),
      language_(inputs.settings.assistantLanguage.get()),
      compact_(inputs.settings.assistantCompactMode.get()),
      sidebarVisible_(inputs.settings.assistantSidebarVisible.get()) {
    AssistantCoordinator& coordinator = inputs_.coordinator;
    AppSettings& settings = inputs_.settings;
    subscriptions_.push_back(coordinator.answers.subscribe([this](const auto& answers) {
        if (answers.size() == answerCount_) return;
        answerCount_ = answers.size();
        followNewestAnswer();
    }));
    // Settings announce every assignment; only a new value is a change.
    subscriptions_.push_back(settings.assistantLanguage.subscribe([this](const std::string& code) {
        if (code == language_) return;
        language_ = code;
        // Live-answers listening, when it runs, goes on in the new language.
        inputs_.coordinator.restartCapture(AssistantMode::liveAnswers);
    }));
    subscriptions_.push_back(coordinator.activeSessionID.subscribe([this](const auto&) {
        state_.browsedThreadIndex.set(std::nullopt);
        state_.followUpText.set(std::string());
        state_.labelPickerTarget.set(std::nullopt);
    }));
    subscriptions_.push_back(settings.assistantCompactMode.subscribe([this](bool compact) {
        if (compact == compact_) return;
        compact_ = compact;
        state_.labelPickerTarget.set(std::nullopt);
        state_.openCard.set(std::nullopt);
        state_.resetSessionSelection();
    }));
    subscriptions_.push_back(settings.assistantSidebarVisible.subscribe([this](bool visible) {
        if (visible == sidebarVisible_) return;
        sidebarVisible_ = visible;
        state_.resetSessionSelection();
    }));
    subscriptions_.push_back(state_.labelPickerTarget.subscribe([this](const auto& target) {
        if (target) state_.openCard.set(std::nullopt);
    }));
    subscriptions_.push_back(
        coordinator.mode.subscribe([this](AssistantMode mode) { loadLanguages(mode); }));
    loadLanguages(coordinator.mode.get());
}

// A load still running finds its token gone and stores nothing.
AssistantPanelReactions::~AssistantPanelReactions() = default;

void AssistantPanelReactions::followNewestAnswer() {
    state_.browsedThreadIndex.set(
        assistantBrowsedThreadAfterChange(inputs_.coordinator.answers.get()));
}

void AssistantPanelReactions::loadLanguages(AssistantMode mode) {
    if (!load_) return;
    const int load = ++*languageLoad_;
    std::weak_ptr<int> current = languageLoad_;
    AssistantPanelViewState* state = &state_;
    load_(assistantLanguageFor(inputs_.settings, mode),
          [current, load, state](std::vector<TranslationLanguage> languages) {
              const auto latest = current.lock();
              if (!latest || *latest != load) return;
              state->languages.set(std::move(languages));
          });
}

}  // namespace korvane
