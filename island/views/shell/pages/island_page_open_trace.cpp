#include "island/views/shell/pages/island_page_open_trace.h"

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <optional>
#include <set>

#include "core/logger.h"
#include "island/island_model.h"
#include "island/pages/island_page_route.h"
#include "island/presentation/island_presentation.h"

namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;

// The processor time the calling thread has used, in ms.
double threadProcessorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

const Logger& pageLog() {
    static const Logger logger("app.korvane", "Island");
    return logger;
}

// What the line names as the start of the open.
const char* openedAfter(IslandPageOpener opener) {
    switch (opener) {
        case IslandPageOpener::tab:
            return "the press of its tab";
        case IslandPageOpener::hold:
            return "the hold of its button";
        case IslandPageOpener::islandOpen:
            return "the island began to open";
    }
    return "";
}

// Whether `item` is a view of the QML type `view` ("IslandEmojiPage", whose instances' classes
// are named "IslandEmojiPage_QMLTYPE_12").
bool isView(const QQuickItem& item, const QString& view) {
    const QLatin1String name(item.metaObject()->className());
    return name == view || (name.startsWith(view) && name.mid(view.size()).startsWith(u"_QML"));
}

// Whether the tree under `item` shows a view of the type `view`: visible and not faded out.
bool shows(const QQuickItem& item, const QString& view, double opacity) {
    if (!item.isVisible() || opacity * item.opacity() <= 0)
        return false;
    if (isView(item, view))
        return true;
    for (const QQuickItem* child : item.childItems())
        if (shows(*child, view, opacity * item.opacity()))
            return true;
    return false;
}

// The last press of the pointer, the page awaited, and the windows followed for it: those there
// at the press and those shown after it.
class PageOpenWatch final : public QObject {
public:
    explicit PageOpenWatch(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void begin(IslandTab tab, IslandPageOpener opener) {
        tab_.reset();
        view_ = islandPageOpenView(tab);
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // The page on show already draws nothing new.
        for (QWindow* window : windows)
            if (auto* quick = qobject_cast<QQuickWindow*>(window);
                quick && quick->isVisible() && shows(*quick->contentItem(), view_, 1))
                return;
        tab_ = tab;
        opener_ = opener;
        // A tab acts as the button goes up: the open began with the press before. A hold and
        // the island's open begin now.
        const Clock::time_point now = Clock::now();
        const bool pressedJustNow = opener == IslandPageOpener::tab && lastPress_ &&
                                    now - *lastPress_ < std::chrono::seconds(2);
        pressed_ = pressedJustNow ? *lastPress_ : now;
        pressProcessorMs_ = pressedJustNow ? lastPressProcessorMs_ : threadProcessorMs();
        for (QWindow* window : windows)
            follow(qobject_cast<QQuickWindow*>(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press reaches the window first, then its items: the window's is the first.
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
            lastPress_ = Clock::now();
            lastPressProcessorMs_ = threadProcessorMs();
        } else if (event->type() == QEvent::Expose && tab_)
            follow(qobject_cast<QQuickWindow*>(watched));
        return false;
    }

private:
    void follow(QQuickWindow* window) {
        if (window)
            connect(window, &QQuickWindow::frameSwapped, this, &PageOpenWatch::drawn,
                    Qt::UniqueConnection);
    }

    void drawn() {
        const auto* window = qobject_cast<QQuickWindow*>(sender());
        if (!tab_ || !window || !shows(*window->contentItem(), view_, 1))
            return;
        const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed_).count();
        const bool first = opened_.insert(*tab_).second;
        pageLog().debug(
            "Page {} shown {:.1f} ms after {}, {:.1f} ms of the main thread's processor{}",
            islandTabRawValue(*tab_), ms, openedAfter(opener_),
            threadProcessorMs() - pressProcessorMs_, first ? " (its first open)" : "");
        tab_.reset();
    }

    std::optional<Clock::time_point> lastPress_;
    double lastPressProcessorMs_ = 0;
    double pressProcessorMs_ = 0;
    std::optional<IslandTab> tab_;
    IslandPageOpener opener_ = IslandPageOpener::tab;
    QString view_;
    Clock::time_point pressed_;
    std::set<IslandTab> opened_;
};

}  // namespace

QString islandPageOpenView(IslandTab tab) {
    switch (tab) {
        case IslandTab::chat:
            return QStringLiteral("IslandChatView");
        case IslandTab::meetings:
            return QStringLiteral("IslandMeetingsWorkspaceView");
        case IslandTab::reminders:
            return QStringLiteral("IslandRemindersWorkspace");
        default:
            return QString::fromUtf8(islandPageRoute(tab).view);
    }
}

namespace {

QPointer<PageOpenWatch>& pageOpenWatch() {
    static QPointer<PageOpenWatch> watch;
    return watch;
}

}  // namespace

void startIslandPageOpenTrace() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application && Logger::enabled(LogLevel::Debug) && !pageOpenWatch())
        pageOpenWatch() = new PageOpenWatch(application);
}

void traceIslandPageOpen(IslandTab tab, IslandPageOpener opener) {
    if (PageOpenWatch* watch = pageOpenWatch())
        watch->begin(tab, opener);
}

Subscription traceIslandPageOpens(IslandModel& model) {
    // From a folded island, a peek or a notice: the open island's content comes into sight.
    return model.presentation.subscribe(
        [&model, before = model.presentation.get()](IslandPresentation now) mutable {
            if (now == IslandPresentation::expanded && before != IslandPresentation::expanded)
                traceIslandPageOpen(model.tab.get(), IslandPageOpener::islandOpen);
            before = now;
        });
}

}  // namespace korvane
