#include "assistant/views/ask_bar/island_chat_history_model.h"

#include <fmt/core.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/island_chat/island_chat_history.h"
#include "assistant/island_chat/island_chat_navigation.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "assistant/views/ask_bar/island_chat_page_sources.h"
#include "assistant/views/assistant_search_highlight.h"
#include "core/format/clock_time_text.h"
#include "core/format/relative_day_text.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandChatHistoryModel::IslandChatHistoryModel(const IslandChatPageSources& sources,
                                               IslandChatNavigation& navigation, QObject* parent)
    : QObject(parent),
      chat_(sources.chat),
      sessions_(sources.sessions),
      clock_(sources.timers.clock()),
      navigation_(navigation) {
    read();
    watches_.push_back(sessions_.sessions.subscribe([this](const auto&) { read(); }));
    watches_.push_back(chat_.activeSessionID.subscribe([this](const auto&) { read(); }));
}

void IslandChatHistoryModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    emit queryChanged();
    read();
}

void IslandChatHistoryModel::read() {
    const std::string term = trimmed(query_.toStdString(), CharacterClass::WhiteSpace);
    const std::vector<AssistantSessionRecord> chats =
        IslandChatHistory::chatSessions(sessions_.sessions.get());
    shown_ = term.empty() ? chats
                          : IslandChatHistory::matches(sessions_.matchingSessionIDs(term), chats);
    rows_.clear();
    if (chats.empty())
        emptyText_ = ui::qtString(localized("IslandChatHistoryList", "No chats yet"));
    else if (shown_.empty())
        emptyText_ = ui::qtString(fmt::format(
            fmt::runtime(localized("IslandChatHistoryList", "No chats match “{}”.")), term));
    else
        emptyText_.clear();
    const std::optional<Uuid> current = chat_.activeSessionID.get();
    for (const IslandChatDay& day : IslandChatHistory::days(shown_)) {
        rows_.append({.kind = static_cast<int>(RowKind::Day),
                      .label = ui::qtString(relativeDayText(day.day, clock_.now()))});
        for (const AssistantSessionRecord& record : day.chats) {
            QString detail;
            if (const auto snippet = AssistantSearchSnippet::find(record, term))
                detail = highlightSearchMatches(snippet->text, term);
            else if (record.summary && !record.summary->empty())
                detail = highlightSearchMatches(*record.summary, term);
            rows_.append({.kind = static_cast<int>(RowKind::Chat),
                          .id = ui::qtString(record.id.toString()),
                          .title = highlightSearchMatches(record.displayTitle().first, term),
                          .detail = detail,
                          .time = ui::qtString(shortTimeText(record.startedAt, {})),
                          .current = current && *current == record.id});
        }
    }
    emit rowsChanged();
}

void IslandChatHistoryModel::open(AssistantSessionRecord record) {
    chat_.openSession(record);
    navigation_.showsHistory.set(false);
}

void IslandChatHistoryModel::open(const QString& id) {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid)
        return;
    for (const AssistantSessionRecord& record : shown_)
        if (record.id == *uuid)
            return open(record);
}

void IslandChatHistoryModel::openFirst() {
    if (!shown_.empty())
        open(shown_.front());
}

}  // namespace korvane

#include "moc_island_chat_history_model.cpp"
