#pragma once

// IslandNotificationsPageModel: the Notifications page as QML draws it: the programs that sent
// the mirrored notifications (All first, then each program by its newest notification) with
// their counts, the chosen program's notifications as rows, the title and unread count of the
// list, Mark All as Read, and Clear with its Clear All confirmation that goes after 4 seconds.
// Every edit goes through the mirror service, so the band's badge follows at once. The choice of
// program is kept while its program has no notification, and shows All meanwhile. While the mirror
// is off the page says so and offers to turn it on (the settings window has no Island pane yet).
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "settings/storage/setting.h"

namespace korvane {

class AppNotificationService;
class KeyedListModel;
class NotificationBannerWatcher;
class Scheduler;

class IslandNotificationsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The mirror is off: the page offers Turn On in place of the list.
    Q_PROPERTY(bool mirrorOff READ mirrorOff NOTIFY changed)
    // Each entry: name, icon (a file URL or empty), symbol, count (the text), unread (shown as a
    // blue capsule), selected, accessibleValue; the first is All.
    Q_PROPERTY(QVariantList apps READ apps NOTIFY changed)
    // The same entries by their key ("" for All, "app:" and the name for a program).
    Q_PROPERTY(korvane::KeyedListModel* appModel READ appModel CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "Unread: n" of the listed notifications; empty when none is unread.
    Q_PROPERTY(QString unreadText READ unreadText NOTIFY changed)
    Q_PROPERTY(bool showsMarkAllRead READ showsMarkAllRead NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)
    // Each row: id, headline, detail, time, fullDate, unread, icon, headlineRightToLeft,
    // detailRightToLeft, readLabel ("Mark as Read" or "Mark as Unread"), accessibleName,
    // accessibleValue.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The same rows by their id.
    Q_PROPERTY(korvane::KeyedListModel* rowModel READ rowModel CONSTANT)

public:
    // An application's icon file for its desktop entry file; empty: none.
    using IconOf = std::function<std::string(const std::string& appFile)>;
    // The locale and time zone of the time texts and counts (empty: the program's format locale
    // and the system's zone).
    struct TextPlace {
        std::string locale;
        std::string timeZone;
    };

    // `service`, `banners` and `main` outlive the model; `main`'s clock dates the rows.
    IslandNotificationsPageModel(AppNotificationService& service,
                                 NotificationBannerWatcher& banners, Scheduler& main,
                                 IconOf iconOf = {}, TextPlace place = {},
                                 QObject* parent = nullptr);
    ~IslandNotificationsPageModel() override;

    // The mirror's two settings (showing notifications at the top of the screen, keeping their
    // list), which the page shows and turns on; both outlive the model. Without them the page
    // takes the mirror as on.
    void offerMirrorSwitch(Setting<bool>& enabled, Setting<bool>& keepsList);
    // Turns the mirror on with its list.
    Q_INVOKABLE void turnMirrorOn();

    // Index 0 is All, then the programs in the order `apps` lists them.
    Q_INVOKABLE void selectApp(int index);
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void toggleRead(const QString& id);
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void markAllRead();
    // Offers Clear All for 4 seconds.
    Q_INVOKABLE void clear();
    // Removes every notification listed.
    Q_INVOKABLE void clearAll();

    bool empty() const;
    bool mirrorOff() const;
    QVariantList apps() const;
    QString title() const;
    QString unreadText() const;
    bool showsMarkAllRead() const;
    bool confirmingClear() const { return confirmingClear_; }
    QVariantList rows() const;
    KeyedListModel* appModel() const { return appModel_; }
    KeyedListModel* rowModel() const { return rowModel_; }

signals:
    void changed();

private:
    // The chosen program while the history still has it; none (All) otherwise.
    std::optional<std::string> shownApp() const;
    void endConfirming();
    // The icon shown for a sender at that location, with the icon a notification named for
    // itself; empty: the badge.
    QString iconFor(const std::optional<std::string>& appURL, const std::string& ownIcon) const;

    AppNotificationService& service_;
    NotificationBannerWatcher& banners_;
    Scheduler& main_;
    IconOf iconOf_;
    TextPlace place_;
    std::optional<std::string> app_;
    bool confirmingClear_ = false;
    Subscription confirmationEnd_;
    Subscription historyWatch_;
    Setting<bool>* mirrorEnabled_ = nullptr;
    Setting<bool>* mirrorKeepsList_ = nullptr;
    std::vector<Subscription> mirrorWatches_;
    KeyedListModel* appModel_;
    KeyedListModel* rowModel_;
};

}  // namespace korvane
