#include "island/views/shell/island_page_open_trace.h"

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
#include "island/pages/island_page_route.h"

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

    void begin(IslandTab tab) {
        tab_.reset();
        view_ = islandPageOpenView(tab);
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // The page on show already draws nothing new.
        for (QWindow* window : windows)
            if (auto* quick = qobject_cast<QQuickWindow*>(window);
                quick && quick->isVisible() && shows(*quick->contentItem(), view_, 1))
                return;
        tab_ = tab;
        // A tab acts as the button goes up: the open began with the press before.
        const Clock::time_point now = Clock::now();
        const bool pressedJustNow = lastPress_ && now - *lastPress_ < std::chrono::seconds(2);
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
            "Page {} shown {:.1f} ms after the press of its tab, {:.1f} ms of the main thread's "
            "processor{}",
            islandTabRawValue(*tab_), ms, threadProcessorMs() - pressProcessorMs_,
            first ? " (its first open)" : "");
        tab_.reset();
    }

    std::optional<Clock::time_point> lastPress_;
    double lastPressProcessorMs_ = 0;
    double pressProcessorMs_ = 0;
    std::optional<IslandTab> tab_;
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

void traceIslandPageOpen(IslandTab tab) {
    if (PageOpenWatch* watch = pageOpenWatch())
        watch->begin(tab);
}

}  // namespace korvane
