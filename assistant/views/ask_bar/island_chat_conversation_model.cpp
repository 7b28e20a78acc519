#include "assistant/views/ask_bar/island_chat_conversation_model.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/island_chat/island_chat_navigation.h"
#include "assistant/views/ask_bar/island_chat_page_sources.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

namespace {

int chatScrollMotion(IslandChatConversationScroll::Scroll::Motion motion) {
    using Motion = IslandChatConversationScroll::Scroll::Motion;
    switch (motion) {
        case Motion::none:
            return 0;
        case Motion::easeInOut:
            return 1;
        case Motion::spring:
            return 2;
    }
    return 0;
}

}  // namespace

IslandChatConversationModel::IslandChatConversationModel(const IslandChatPageSources& sources,
                                                         IslandChatNavigation& navigation,
                                                         QObject* parent)
    : QObject(parent),
      chat_(sources.chat),
      settings_(sources.settings),
      copies_(sources.pasteboard, sources.timers),
      rows_({.copied = [this](const Uuid& id) { return copies_.copied(id); },
             .loading = [this]() -> const std::set<Uuid>& {
                 return chat_.loadingScreenshotIDs.get();
             },
             .textSize = [this] { return settings_.assistantAnswerTextSize.get(); }},
            this),
      startOffset_(navigation.reading.savedOffset(sources.chat.activeSessionID.get())) {
    scroll_ = std::make_unique<IslandChatConversationScroll>(IslandChatConversationScroll::Inputs{
        .navigation = navigation,
        .timers = sources.timers,
        .reduceMotion = sources.reduceMotion,
        .activeSession = [this] { return chat_.activeSessionID.get(); },
        .scroll =
            [this](const IslandChatConversationScroll::Scroll& scroll) {
                emit scrollRequested(
                    scroll.target.entry ? ui::qtString(scroll.target.entry->toString()) : QString(),
                    chatScrollMotion(scroll.motion));
            },
    });
    copies_.onChange = [this](const Uuid&) { rows_.refreshLooks(); };
    readItems();
    readContent();
    scroll_->utteranceCountChanged(chat_.utterances.get().size());

    const auto items = [this](const auto&) {
        readItems();
        readContent();
    };
    const auto content = [this](const auto&) { readContent(); };
    watches_.push_back(chat_.utterances.subscribe([this, items](const auto& lines) {
        items(lines);
        scroll_->utteranceCountChanged(lines.size());
    }));
    watches_.push_back(chat_.answers.subscribe(items));
    watches_.push_back(
        chat_.loadingScreenshotIDs.subscribe([this](const auto&) { rows_.refreshLooks(); }));
    watches_.push_back(chat_.answering.subscribe(content));
    watches_.push_back(chat_.answeringTokens.subscribe(content));
    watches_.push_back(chat_.liveProgress.subscribe(content));
    watches_.push_back(chat_.statusMessage.subscribe(content));
    watches_.push_back(
        chat_.activeSessionID.subscribe([this](const auto&) { scroll_->activeSessionChanged(); }));
    watches_.push_back(settings_.assistantAnswerTextSize.subscribe([this](double) {
        rows_.refreshLooks();
        readContent();
    }));
    watches_.push_back(scroll_->showsLatest.subscribe([this](bool) {
        ++notifications_;
        emit showsLatestChanged();
    }));
}

IslandChatConversationModel::~IslandChatConversationModel() = default;

void IslandChatConversationModel::readItems() {
    std::vector<IslandChatItem> items =
        IslandChatItem::items(chat_.utterances.get(), chat_.answers.get());
    scroll_->setEntries(IslandChatItem::entries(items));
    rows_.setItems(std::move(items));
}

void IslandChatConversationModel::readContent() {
    Content next;
    next.answeringHere = chat_.isAnsweringCurrentConversation();
    next.answeringElsewhere = !next.answeringHere && chat_.isAnsweringElsewhere();
    next.placeholder = rows_.items().empty() && !next.answeringHere;
    if (next.answeringHere) {
        const std::optional<AssistantLiveProgress> progress = chat_.currentLiveProgress();
        const std::string label = progress && progress->retry ? *progress->retry
                                  : progress && progress->activity
                                      ? *progress->activity
                                      : localized("IslandChatConversation", "Thinking…");
        next.progressLabel = ui::qtString(label);
        if (progress)
            next.progressText = ui::qtString(progress->text);
    }
    if (const auto& status = chat_.statusMessage.get())
        next.statusMessage = ui::qtString(*status);
    next.textSize = settings_.assistantAnswerTextSize.get();
    if (next == content_)
        return;
    content_ = std::move(next);
    ++notifications_;
    emit contentChanged();
}

void IslandChatConversationModel::rowMeasured(const QString& id, double top) {
    if (const std::optional<Uuid> uuid = Uuid::parse(id.toStdString()))
        scroll_->rowMeasured(*uuid, top);
}

void IslandChatConversationModel::placeChanged(double top, double visibleHeight,
                                               double contentHeight) {
    scroll_->placeChanged(IslandChatScrollPlace::of(top, visibleHeight, contentHeight));
}

void IslandChatConversationModel::jumpToLatest() {
    scroll_->jumpToLatest();
}

void IslandChatConversationModel::copyAnswer(const QString& id) {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid)
        return;
    for (const AssistantAnswer& answer : chat_.answers.get())
        if (answer.id == *uuid)
            copies_.copy(answer.id, answer.text);
}

void IslandChatConversationModel::removePicture(const QString& id) {
    if (const std::optional<Uuid> uuid = Uuid::parse(id.toStdString()))
        chat_.removeScreenshot(*uuid);
}

}  // namespace korvane

#include "moc_island_chat_conversation_model.cpp"
