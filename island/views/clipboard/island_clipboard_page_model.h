#pragma once

// IslandClipboardPageModel: the island's Clipboard page as QML sees it, over the clipboard
// history service and the clipboard settings. Its face: the introduction while the history is
// off and holds no clips, the permission card while it is on, empty and the desktop does not let
// the program read the clipboard, else the working page: the toolbar (filter, density, the
// pause/paused/not-allowed status and the two-step Clear History, which folds back after four
// seconds) over the strip of clip cards, newest first, through the filter, with the empty state
// where none passes it, and the context menu of one card. The cards' texts (kind, body, age
// against a minute clock, source, help and accessibility label) and picture thumbnails (from the
// service's cache, asked for as a card is read) come from here; a click pastes or copies the clip
// through the island's actions (or only closes an open menu). The menu closes when the list of
// clips changes. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "core/uuid.h"
#include "island/views/controls/input/island_menu_share.h"
#include "island/views/drag/island_drag_offer.h"
#include "tools/clipboard/clip_filter.h"

namespace korvane {

class AppSettings;
class ClipboardHistoryService;
class IslandActionsObject;
class IslandClipCardsModel;
class Scheduler;
struct Clip;

class IslandClipboardPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

    // "intro", "permission" or "working".
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(QString permissionMessage READ permissionMessage NOTIFY changed)
    // The filter segments: id, title, symbol, selected.
    Q_PROPERTY(QVariantList filters READ filters NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(bool clickPastes READ clickPastes NOTIFY changed)
    // "paused", "notAllowed" or "recording".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)
    // The cards shown, each a map (see cardOf in the source).
    // The shown clips' cards, newest first (each row's `card` is what IslandClipCard reads), and
    // how many there are.
    Q_PROPERTY(QAbstractListModel* cards READ cards CONSTANT)
    Q_PROPERTY(int clipCount READ clipCount NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    // The clip whose menu is open ("" for none) and its rows: id, title, symbol, enabled,
    // destructive.
    Q_PROPERTY(QString menuClip READ menuClip NOTIFY changed)
    Q_PROPERTY(QVariantList menuRows READ menuRows NOTIFY changed)
    // The open menu's panel height, which follows its rows.
    Q_PROPERTY(double menuHeight READ menuHeight NOTIFY changed)

public:
    static constexpr double kRegularCardWidth = 146;
    static constexpr double kRegularCardHeight = 162;
    static constexpr double kCompactCardHeight = 77;

    // Everything passed outlives the model.
    IslandClipboardPageModel(ClipboardHistoryService& clipboard, AppSettings& settings,
                             IslandActionsObject& actions, Scheduler& timers,
                             QObject* parent = nullptr);
    ~IslandClipboardPageModel() override;

    QString face() const;
    QString permissionMessage() const;
    QVariantList filters() const;
    bool compact() const;
    bool clickPastes() const;
    QString status() const;
    bool clearEnabled() const;
    bool confirmingClear() const { return confirmingClear_; }
    QAbstractListModel* cards() const;
    IslandClipCardsModel& cardList() const { return *cards_; }
    int clipCount() const;
    // The strip's place of the clip's card, -1 if none shows it.
    Q_INVOKABLE int clipIndex(const QString& clip) const;
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString menuClip() const;
    QVariantList menuRows() const;

    // A file's name as a files card shows it, `width` wide in the card's `font`: on one line, or
    // on two broken as the downloads' tiles break a name (the card cuts the second in the middle
    // where it is still too long).
    Q_INVOKABLE QStringList fileNameLines(const QString& name, double width,
                                          const QFont& font) const;

    // The page came on screen: the access, the pruning and the missing files are looked at anew.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void turnOn();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void openPrivacySettings();
    Q_INVOKABLE void selectFilter(const QString& id);
    Q_INVOKABLE void setCompact(bool compact);
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void confirmClear();
    // A click on a card: closes an open menu, else pastes or copies the clip.
    Q_INVOKABLE void click(const QString& clip);
    // A screen reader's press: closes the menu and uses the clip.
    Q_INVOKABLE void activate(const QString& clip);
    Q_INVOKABLE void togglePin(const QString& clip);
    Q_INVOKABLE void toggleMenu(const QString& clip);
    Q_INVOKABLE void closeMenu();
    // Tells the island whether the menu shows (so that Escape closes it and the menu keys walk
    // it) and closes the menu when the island turns it off; `open` outlives the page.
    void shareMenuWith(Observable<bool>& open);
    Q_INVOKABLE void choose(const QString& row);
    // The mouse button went down on a card (the clip's drag is made ready) or up again.
    Q_INVOKABLE void pressCard(const QString& clip, bool down);
    // What dragging the card out carries, asked once the pointer has moved with the button down:
    // pending while the clip is made ready; its files, its picture's file, or its text, link or
    // colour, each shown under the pointer; unavailable when the clip's content is gone.
    Q_INVOKABLE korvane::IslandDragOffer dragOffer(const QString& clip, double x, double y,
                                                   double width, double height) const;
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(bool dropped);
    // A clip that cannot be dragged out: the island says so.
    Q_INVOKABLE void dragRefused();
    // Where the menu's panel goes beside the card at (x, y) in a container of that size.
    Q_INVOKABLE QPointF menuPlace(double cardX, double cardY, double containerWidth,
                                  double containerHeight) const;
    double menuHeight() const;
    // The strip's new offset after a wheel turn: a precise pixel delta as it is, else 24 points a
    // notch (120 of angle); vertical turns move it sideways, inverted scrolling flips the sign.
    Q_INVOKABLE double wheelOffset(double offset, double overflow, double pixelDelta,
                                   double angleDelta, bool inverted) const;
    // The strip's offset a page further (towards older clips when `older`), snapping to the ends.
    Q_INVOKABLE double pageOffset(double offset, double overflow, double width, bool older) const;

signals:
    void changed();
    // A new filter or density: the strip goes back to the newest clips.
    void stripReset();

private:
    void refresh();
    // The cards and the page's properties follow a change.
    void redraw();
    void followHistory();
    // Has libcurl opened on a thread of its own once the history holds a link.
    void openUrlReaderForLinks() const;
    const Clip* clipOf(const QString& id) const;
    void use(const Clip& clip);
    std::vector<Clip> shownClips() const;
    QVariantMap cardOf(const Clip& clip) const;

    ClipboardHistoryService& clipboard_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& timers_;
    IslandClipCardsModel* cards_;
    ClipFilter filter_ = ClipFilter::all;
    bool confirmingClear_ = false;
    std::optional<Uuid> menu_;
    IslandMenuShare menuShare_;
    std::vector<Uuid> order_;
    std::vector<Subscription> watches_;
    Subscription minuteTick_;
    Subscription clearFold_;
};

}  // namespace korvane
