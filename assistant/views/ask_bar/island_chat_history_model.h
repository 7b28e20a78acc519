#pragma once

// IslandChatHistoryModel: the chat page's list of earlier chats as QML draws it, made each time
// the page shows the history (so the search starts empty every time). It lists the saved chats
// by day, newest first, narrowed by the trimmed search term to the store's matches; each row has
// its title and detail line (the search snippet, else the summary) with the term marked, the
// time it started, and whether it is the chat open now. Opening a chat (a row, or Return for the
// first one listed) opens it in the chat coordinator and returns the page to the conversation.
// Main thread; everything it is given outlives it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane {

struct IslandChatNavigation;
struct IslandChatPageSources;
class AssistantCoordinator;
class AssistantSessionStore;

// A line of the list: its kind (an IslandChatHistoryModel::RowKind); a day's label; a chat's id,
// title, detail, start time and whether it is the chat open now.
struct IslandChatHistoryRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(bool current MEMBER current)

public:
    int kind = 0;
    QString label{};
    QString id{};
    QString title{};
    QString detail{};
    QString time{};
    bool current = false;

    bool operator==(const IslandChatHistoryRow&) const = default;
};

class IslandChatHistoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat page")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The search text is not empty (white space counts): the clear button shows.
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY queryChanged)
    Q_PROPERTY(QList<korvane::IslandChatHistoryRow> rows READ rows NOTIFY rowsChanged)
    // "No chats yet", the no-match message, or empty while chats are listed.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)

public:
    // What a line of the list is: a day's heading or a chat.
    enum class RowKind { Day, Chat };
    Q_ENUM(RowKind)

    IslandChatHistoryModel(const IslandChatPageSources& sources, IslandChatNavigation& navigation,
                           QObject* parent = nullptr);

    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool showsClear() const { return !query_.isEmpty(); }
    QList<IslandChatHistoryRow> rows() const { return rows_; }
    QString emptyText() const { return emptyText_; }

    Q_INVOKABLE void open(const QString& id);
    // Return in the search field: the first chat listed, if any.
    Q_INVOKABLE void openFirst();
    Q_INVOKABLE void clear() { setQuery(QString()); }

signals:
    void queryChanged();
    void rowsChanged();

private:
    void read();
    // By value: opening it changes the store, which lists the chats anew.
    void open(AssistantSessionRecord record);

    AssistantCoordinator& chat_;
    AssistantSessionStore& sessions_;
    // The day headings ("Today", "Yesterday") count from its now.
    const Clock& clock_;
    IslandChatNavigation& navigation_;
    QString query_;
    std::vector<AssistantSessionRecord> shown_;
    QList<IslandChatHistoryRow> rows_;
    QString emptyText_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
