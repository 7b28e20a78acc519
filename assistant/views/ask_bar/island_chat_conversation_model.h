#pragma once

// IslandChatConversationModel: the chat page's conversation as QML draws it, made each time the
// page shows the conversation and dropped when it shows the history. It lists the chat
// coordinator's lines and answers as rows (IslandChatRowsModel), the placeholder while there is
// nothing, the answering block (retry text, else activity, else "Thinking…", and the answer
// streamed so far) or the note that another chat is being answered, and the coordinator's status
// message. Its scroll bookkeeping (IslandChatConversationScroll) takes the rows' tops and the
// scroll view's place, and asks the view to scroll through scrollRequested. Where it opens comes
// from the navigation's reading: the saved offset in the same chat away from the latest message,
// else the latest message. Every property notifies only when its value changes. Main thread;
// everything it is given outlives it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/island_chat/island_chat_answer_copies.h"
#include "assistant/island_chat/island_chat_conversation_scroll.h"
#include "assistant/views/ask_bar/island_chat_rows_model.h"
#include "core/observable.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
struct IslandChatNavigation;

struct IslandChatPageSources;

class IslandChatConversationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat page")
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool startsAtLatest READ startsAtLatest CONSTANT)
    Q_PROPERTY(double startOffset READ startOffset CONSTANT)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY contentChanged)
    Q_PROPERTY(bool answeringHere READ answeringHere NOTIFY contentChanged)
    Q_PROPERTY(bool answeringElsewhere READ answeringElsewhere NOTIFY contentChanged)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY contentChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY contentChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY contentChanged)
    Q_PROPERTY(double textSize READ textSize NOTIFY contentChanged)
    Q_PROPERTY(bool showsLatest READ showsLatest NOTIFY showsLatestChanged)

public:
    IslandChatConversationModel(const IslandChatPageSources& sources,
                                IslandChatNavigation& navigation, QObject* parent = nullptr);
    ~IslandChatConversationModel() override;

    QAbstractListModel* rows() { return &rows_; }
    bool startsAtLatest() const { return !startOffset_.has_value(); }
    double startOffset() const { return startOffset_.value_or(0); }
    bool showsPlaceholder() const { return content_.placeholder; }
    bool answeringHere() const { return content_.answeringHere; }
    bool answeringElsewhere() const { return content_.answeringElsewhere; }
    QString progressLabel() const { return content_.progressLabel; }
    QString progressText() const { return content_.progressText; }
    QString statusMessage() const { return content_.statusMessage; }
    double textSize() const { return content_.textSize; }
    bool showsLatest() const { return scroll_->showsLatest.get(); }

    // The top of a row's padded frame in the content's coordinates.
    Q_INVOKABLE void rowMeasured(const QString& id, double top);
    // The scroll view's visible rectangle and content height.
    Q_INVOKABLE void placeChanged(double top, double visibleHeight, double contentHeight);
    Q_INVOKABLE void jumpToLatest();
    Q_INVOKABLE void copyAnswer(const QString& id);
    // Removes a picture's line (or its placeholder's) from the chat.
    Q_INVOKABLE void removePicture(const QString& id);

    const IslandChatRowsModel& rowsForTest() const { return rows_; }
    // Notifications of the model's own properties since it was made.
    int notificationsForTest() const { return notifications_; }

signals:
    void contentChanged();
    void showsLatestChanged();
    // `rowId` empty: the bottom into view; otherwise that row to the top. `motion`: 0 none,
    // 1 ease in and out, 2 spring.
    void scrollRequested(const QString& rowId, int motion);

private:
    struct Content {
        bool placeholder = true;
        bool answeringHere = false;
        bool answeringElsewhere = false;
        QString progressLabel;
        QString progressText;
        QString statusMessage;
        double textSize = 13;
        bool operator==(const Content&) const = default;
    };
    void readItems();
    void readContent();

    AssistantCoordinator& chat_;
    AppSettings& settings_;
    IslandChatAnswerCopies copies_;
    IslandChatRowsModel rows_;
    std::unique_ptr<IslandChatConversationScroll> scroll_;
    std::optional<double> startOffset_;
    Content content_;
    int notifications_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
