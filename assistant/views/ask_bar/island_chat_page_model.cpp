#include "assistant/views/ask_bar/island_chat_page_model.h"

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/ask_bar/ask_bar_view_model.h"
#include "assistant/views/ask_bar/island_chat_conversation_model.h"
#include "assistant/views/ask_bar/island_chat_history_model.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/shortcut.h"
#include "ui/text/qt_string.h"

namespace korvane {

namespace {

constexpr std::int64_t kChatUpArrow = 126;
constexpr std::int64_t kChatDownArrow = 125;

// "Ctrl+Alt+↑": the step keys in the program's own key names.
std::string chatStepKeys(std::int64_t keyCode) {
    Shortcut shortcut;
    shortcut.keyCode = keyCode;
    shortcut.modifiers = {HotKeyModifier::option, HotKeyModifier::command};
    shortcut.keyDisplay = Shortcut::keyName(keyCode, std::nullopt);
    return shortcut.keyComboLabel();
}

}  // namespace

IslandChatPageModel::IslandChatPageModel(AskBar& bar, IslandChatPageSources sources,
                                         QObject* parent)
    : QObject(parent),
      bar_(bar),
      sources_(std::move(sources)),
      composer_(std::make_unique<AskBarViewModel>(bar)) {
    showPage();
    readFooter();
    const auto header = [this](const auto&) { emit headerChanged(); };
    watches_.push_back(bar_.navigation.showsHistory.subscribe([this](bool) {
        showPage();
        emit headerChanged();
        emit stepsChanged();
    }));
    watches_.push_back(
        bar_.navigation.stepper.available.subscribe([this](const auto&) { emit stepsChanged(); }));
    AssistantCoordinator& chat = sources_.chat;
    watches_.push_back(chat.activeSessionID.subscribe(header));
    watches_.push_back(chat.utterances.subscribe(header));
    watches_.push_back(chat.answers.subscribe(header));
    watches_.push_back(sources_.sessions.sessions.subscribe(header));
    watches_.push_back(sources_.settings.assistantChatEngineID.subscribe(header));
    const auto footer = [this](const auto&) { readFooter(); };
    watches_.push_back(bar_.isBusy.subscribe(footer));
    watches_.push_back(bar_.isAttaching.subscribe(footer));
    watches_.push_back(bar_.message.subscribe(footer));
    watches_.push_back(bar_.clipboardHasImage.subscribe(footer));
    watches_.push_back(sources_.settings.shortcut.subscribe(footer));
}

IslandChatPageModel::~IslandChatPageModel() = default;

void IslandChatPageModel::showPage() {
    // The one that is not shown is dropped, the conversation with its scroll state, the history
    // with its search, once its view has faded out; one that left before it goes now.
    const auto leave = [this](std::unique_ptr<QObject> page) {
        if (!page)
            return;
        leftPageGone();
        leaving_ = std::move(page);
    };
    if (showsHistory()) {
        leave(std::move(conversation_));
        if (!history_)
            history_ = std::make_unique<IslandChatHistoryModel>(sources_, bar_.navigation);
    } else {
        leave(std::move(history_));
        if (!conversation_)
            conversation_ =
                std::make_unique<IslandChatConversationModel>(sources_, bar_.navigation);
    }
    emit pageChanged();
}

void IslandChatPageModel::leftPageGone() {
    // Dropped later: the call that hid it may still be running in it.
    if (leaving_)
        leaving_.release()->deleteLater();
}

bool IslandChatPageModel::showsHistory() const {
    return bar_.navigation.showsHistory.get();
}

QString IslandChatPageModel::title() const {
    if (showsHistory())
        return ui::qtString(localized("IslandChatHeader", "Chat History"));
    if (const std::optional<Uuid> active = sources_.chat.activeSessionID.get())
        for (const AssistantSessionRecord& record : sources_.sessions.sessions.get())
            if (record.id == *active)
                return ui::qtString(record.displayTitle().first);
    return ui::qtString(localized("IslandChatHeader", "Chat"));
}

QString IslandChatPageModel::engineName() const {
    return showsHistory() ? QString() : ui::qtString(sources_.chat.engineName(AssistantMode::chat));
}

bool IslandChatPageModel::canStartNewChat() const {
    return sources_.chat.hasConversationContent();
}

bool IslandChatPageModel::showsStepButtons() const {
    return !showsHistory() && bar_.navigation.stepper.available.get().scrolls;
}

bool IslandChatPageModel::canStepPrevious() const {
    return bar_.navigation.stepper.available.get().previous;
}

bool IslandChatPageModel::canStepNext() const {
    return bar_.navigation.stepper.available.get().next;
}

QString IslandChatPageModel::previousHelp() const {
    return ui::qtString(islandChatKeyHelp(localized("IslandChatStepButtons", "Previous Question"),
                                          chatStepKeys(kChatUpArrow)));
}

QString IslandChatPageModel::nextHelp() const {
    return ui::qtString(islandChatKeyHelp(localized("IslandChatStepButtons", "Next Question"),
                                          chatStepKeys(kChatDownArrow)));
}

void IslandChatPageModel::startNewChat() {
    bar_.navigation.showsHistory.set(false);
    sources_.chat.newConversation();
}

void IslandChatPageModel::toggleHistory() {
    bar_.navigation.showsHistory.set(!showsHistory());
}

void IslandChatPageModel::stepPrevious() {
    bar_.navigation.stepper.requestIfAvailable(IslandChatSteps::Direction::previous);
}

void IslandChatPageModel::stepNext() {
    bar_.navigation.stepper.requestIfAvailable(IslandChatSteps::Direction::next);
}

void IslandChatPageModel::readFooter() {
    IslandChatFooter next =
        IslandChatFooter::of(bar_.isBusy.get(), bar_.isAttaching.get(), bar_.message.get(),
                             bar_.clipboardHasImage.get(), sources_.settings.shortcut.get());
    if (next == footer_)
        return;
    footer_ = std::move(next);
    emit footerChanged();
}

IslandChatPageModel::FooterKind IslandChatPageModel::footerKind() const {
    switch (footer_.kind) {
        case IslandChatFooter::Kind::busy:
            return FooterKind::Busy;
        case IslandChatFooter::Kind::attaching:
            return FooterKind::Attaching;
        case IslandChatFooter::Kind::warning:
            return FooterKind::Warning;
        case IslandChatFooter::Kind::hints:
            break;
    }
    return FooterKind::Hints;
}

QString IslandChatPageModel::footerText() const {
    return ui::qtString(footer_.text);
}

QList<IslandChatKeyHintRow> IslandChatPageModel::footerHints() const {
    QList<IslandChatKeyHintRow> hints;
    for (const IslandChatKeyHint& hint : footer_.hints) {
        QStringList caps;
        for (const std::string& cap : hint.caps)
            caps.append(ui::qtString(cap));
        hints.append({.key = ui::qtString(hint.key), .label = ui::qtString(hint.label), .caps = caps});
    }
    return hints;
}

}  // namespace korvane

#include "moc_island_chat_page_model.cpp"
