#pragma once

// IslandNoticeViewModel: the notice dropped from the top of the screen as IslandNoticeView draws
// it: its form and padding, the space it keeps from the island's edge, and what the form shows
// (a level row, a one-line row, a banner with its glyph, texts and button, a message row, the
// app-notification card, the translation card with its copied mark, a reminder line). Every press
// and hover goes to the island as a notice action. Follows the island model's notice and metrics.
// Texts reach QML as plain text. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "island/notices/island_notice.h"
#include "island/notices/island_notice_look.h"

namespace korvane {

class IslandActionsObject;
class IslandModel;

class IslandNoticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // IslandNoticeForm in its order: LevelRow, Row, Banner, Message, Translation,
    // AppNotification, Reminder.
    Q_PROPERTY(Form form READ form NOTIFY changed)
    Q_PROPERTY(bool atTop READ atTop NOTIFY changed)
    Q_PROPERTY(double edgeInset READ edgeInset NOTIFY changed)
    Q_PROPERTY(double sidePadding READ sidePadding NOTIFY changed)
    Q_PROPERTY(bool paddedAllRound READ paddedAllRound NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QColor symbolColor READ symbolColor NOTIFY changed)
    Q_PROPERTY(QColor circleColor READ circleColor NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(bool hasButton READ hasButton NOTIFY changed)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed)
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY changed)
    // A round symbol button before the button, with its help text.
    Q_PROPERTY(bool hasRoundButton READ hasRoundButton NOTIFY changed)
    Q_PROPERTY(QString roundButtonSymbol READ roundButtonSymbol NOTIFY changed)
    Q_PROPERTY(QString roundButtonHelp READ roundButtonHelp NOTIFY changed)
    // What the second line counts down to, in ms of the epoch; 0: it shows `detail`.
    Q_PROPERTY(double countdownUntil READ countdownUntil NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(bool percentWarning READ percentWarning NOTIFY changed)
    // A level: the bar's segments and fill, the number beside it, and what assistive tools say.
    Q_PROPERTY(int litSegments READ litSegments NOTIFY changed)
    Q_PROPERTY(int segmentCount READ segmentCount CONSTANT)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY changed)
    Q_PROPERTY(QString levelNumber READ levelNumber NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)
    // An app notification: its id (a new one cross-fades the card), sender, texts and direction.
    Q_PROPERTY(QString notificationID READ notificationID NOTIFY changed)
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QUrl appIcon READ appIcon NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(int bodyLines READ bodyLines NOTIFY changed)
    Q_PROPERTY(bool titleRightToLeft READ titleRightToLeft NOTIFY changed)
    Q_PROPERTY(bool subtitleRightToLeft READ subtitleRightToLeft NOTIFY changed)
    Q_PROPERTY(bool bodyRightToLeft READ bodyRightToLeft NOTIFY changed)
    // A translation: the language line, both texts with their heights, and the copied mark.
    Q_PROPERTY(QString languageText READ languageText NOTIFY changed)
    Q_PROPERTY(QString translation READ translation NOTIFY changed)
    Q_PROPERTY(QString original READ original NOTIFY changed)
    Q_PROPERTY(double translationHeight READ translationHeight NOTIFY changed)
    Q_PROPERTY(double originalHeight READ originalHeight NOTIFY changed)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY changed)
    Q_PROPERTY(bool translationRightToLeft READ translationRightToLeft NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    enum Form { LevelRow, Row, Banner, Message, Translation, AppNotification, Reminder };
    Q_ENUM(Form)

    // An application's icon file for its desktop entry file; empty: none.
    using IconOf = std::function<std::string(const std::string& appFile)>;

    // Follows the model's notice; sends actions through `actions`. Both outlive the view model.
    IslandNoticeViewModel(IslandModel& model, IslandActionsObject& actions, IconOf iconOf = {},
                          QObject* parent = nullptr);

    Q_INVOKABLE void tap() const;
    Q_INVOKABLE void hover(bool inside) const;
    Q_INVOKABLE void pressButton() const;
    Q_INVOKABLE void pressRoundButton() const;
    Q_INVOKABLE void dismiss() const;
    // Sends the translation to the clipboard and shows the copied mark for 1.4 s.
    Q_INVOKABLE void copyTranslation();

    bool shown() const { return notice_.has_value(); }
    Form form() const { return static_cast<Form>(look_.form); }
    bool atTop() const { return atTop_; }
    double edgeInset() const { return edgeInset_; }
    double sidePadding() const { return look_.sidePadding; }
    bool paddedAllRound() const { return look_.paddedAllRound; }
    QString symbol() const { return QString::fromStdString(look_.symbol); }
    QColor symbolColor() const;
    QColor circleColor() const;
    QString title() const;
    QString detail() const { return QString::fromStdString(look_.detail.value_or("")); }
    bool hasDetail() const { return look_.detail.has_value(); }
    bool hasButton() const { return look_.buttonAction.has_value(); }
    QString buttonTitle() const { return QString::fromStdString(look_.buttonTitle); }
    QString buttonSymbol() const { return QString::fromStdString(look_.buttonSymbol); }
    bool hasRoundButton() const { return look_.roundButtonAction.has_value(); }
    QString roundButtonSymbol() const { return QString::fromStdString(look_.roundButtonSymbol); }
    QString roundButtonHelp() const { return QString::fromStdString(look_.roundButtonHelp); }
    double countdownUntil() const;
    QString percentText() const { return QString::fromStdString(look_.percentText); }
    bool percentWarning() const { return look_.percentWarning; }
    int litSegments() const;
    int segmentCount() const;
    double level() const;
    bool dimmed() const { return levelOf() && levelOf()->isMuted; }
    QString levelNumber() const;
    QString accessibleName() const;
    QString accessibleValue() const;
    QString notificationID() const;
    QString appName() const;
    QUrl appIcon() const { return appIcon_; }
    QString subtitle() const;
    QString body() const;
    int bodyLines() const;
    bool titleRightToLeft() const;
    bool subtitleRightToLeft() const;
    bool bodyRightToLeft() const;
    QString languageText() const;
    QString translation() const;
    QString original() const;
    double translationHeight() const;
    double originalHeight() const;
    bool scrolls() const;
    bool translationRightToLeft() const;
    bool copied() const { return copied_; }

signals:
    void changed();
    void copiedChanged();

private:
    void refresh();
    void send(const IslandNoticeAction& action) const;
    void markCopiedFor(double seconds);
    const IslandLevel* levelOf() const;
    const IslandAppNotification* notificationOf() const;
    const IslandTranslation* translationOf() const;

    IslandModel& model_;
    IslandActionsObject& actions_;
    IconOf iconOf_;
    std::optional<IslandNotice> notice_;
    IslandNoticeLook look_;
    QUrl appIcon_;
    bool atTop_ = true;
    double edgeInset_ = 0;
    bool copied_ = true;
    Subscription copiedReset_;
    Subscription noticeWatch_;
    Subscription metricsWatch_;
};

}  // namespace korvane
