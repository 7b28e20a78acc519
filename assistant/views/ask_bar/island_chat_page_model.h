#pragma once

// IslandChatPageModel: the island's chat page as QML draws it, made with the ask bar's window:
// the header (the chat's title, the engine's name, the step buttons while the conversation
// scrolls, New Chat and Chat History), the conversation or the history in the middle (each made
// afresh when it shows, the one that left kept while its view fades out), and the composer (the
// ask bar's AskBarViewModel) with the footer line. What shows follows the ask bar's navigation,
// the chat coordinator, the session store and the settings. Main thread; the bar and the sources
// outlive it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "assistant/island_chat/island_chat_footer.h"
#include "assistant/views/ask_bar/island_chat_page_sources.h"
#include "core/observable.h"

namespace korvane {

class AskBar;
class AskBarViewModel;
class IslandChatConversationModel;
class IslandChatHistoryModel;

// A key hint of the chat page's footer: the keys and what they do.
struct IslandChatKeyHintRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QStringList caps MEMBER caps)

public:
    QString key;
    QString label;
    QStringList caps{};

    bool operator==(const IslandChatKeyHintRow&) const = default;
};

class IslandChatPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the ask bar")
    Q_PROPERTY(korvane::AskBarViewModel* composer READ composer CONSTANT)
    Q_PROPERTY(bool showsHistory READ showsHistory NOTIFY pageChanged)
    Q_PROPERTY(
        korvane::IslandChatConversationModel* conversation READ conversation NOTIFY pageChanged)
    Q_PROPERTY(korvane::IslandChatHistoryModel* history READ history NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    Q_PROPERTY(QString engineName READ engineName NOTIFY headerChanged)
    Q_PROPERTY(bool canStartNewChat READ canStartNewChat NOTIFY headerChanged)
    Q_PROPERTY(bool showsStepButtons READ showsStepButtons NOTIFY stepsChanged)
    Q_PROPERTY(bool canStepPrevious READ canStepPrevious NOTIFY stepsChanged)
    Q_PROPERTY(bool canStepNext READ canStepNext NOTIFY stepsChanged)
    Q_PROPERTY(QString previousHelp READ previousHelp CONSTANT)
    Q_PROPERTY(QString nextHelp READ nextHelp CONSTANT)
    Q_PROPERTY(
        korvane::IslandChatPageModel::FooterKind footerKind READ footerKind NOTIFY footerChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerChanged)
    Q_PROPERTY(
        QList<korvane::IslandChatKeyHintRow> footerHints READ footerHints NOTIFY footerChanged)

public:
    // What the footer shows: a busy or attaching notice, a warning or the key hints.
    enum class FooterKind { Busy, Attaching, Warning, Hints };
    Q_ENUM(FooterKind)

    IslandChatPageModel(AskBar& bar, IslandChatPageSources sources, QObject* parent = nullptr);
    ~IslandChatPageModel() override;

    AskBarViewModel* composer() const { return composer_.get(); }
    bool showsHistory() const;
    IslandChatConversationModel* conversation() const { return conversation_.get(); }
    IslandChatHistoryModel* history() const { return history_.get(); }
    QString title() const;
    QString engineName() const;
    bool canStartNewChat() const;
    bool showsStepButtons() const;
    bool canStepPrevious() const;
    bool canStepNext() const;
    QString previousHelp() const;
    QString nextHelp() const;
    FooterKind footerKind() const;
    QString footerText() const;
    QList<IslandChatKeyHintRow> footerHints() const;

    Q_INVOKABLE void startNewChat();
    Q_INVOKABLE void toggleHistory();
    // The view of the page that left (the conversation or the history) has faded out: its model
    // goes. Until then it stays, so that the view fading out still reads it.
    Q_INVOKABLE void leftPageGone();
    Q_INVOKABLE void stepPrevious();
    Q_INVOKABLE void stepNext();

signals:
    void pageChanged();
    void headerChanged();
    void stepsChanged();
    void footerChanged();

private:
    void showPage();
    void readFooter();

    AskBar& bar_;
    IslandChatPageSources sources_;
    std::unique_ptr<AskBarViewModel> composer_;
    std::unique_ptr<IslandChatConversationModel> conversation_;
    std::unique_ptr<IslandChatHistoryModel> history_;
    // The conversation or the history that left, while its view fades out.
    std::unique_ptr<QObject> leaving_;
    IslandChatFooter footer_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
