#pragma once

// Acts on the program's open file chooser window as a user would: clicks its buttons with the
// mouse, types into its location field, presses Escape. The window is found among the
// application's top-level windows, so tests need no hook into the adapter that showed it.
// fileChooserEngine() gives the QML engine the chooser draws with. Test code only; link
// platform_linux_views, platform_linux_viewsplugin, ui, uiplugin and Qt6::Test.

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <filesystem>
#include <vector>

#include "platform/linux/views/file_chooser_view_model.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform::testing {

// An engine with the program's QML modules, made once per process.
inline QQmlEngine& fileChooserEngine() {
    static QQmlEngine* const engine = [] {
        auto* made = new QQmlEngine();
        made->addImportPath(QStringLiteral("qrc:/qt/qml"));
        return made;
    }();
    return *engine;
}

// The chooser window showing now; waits up to `deadlineMs` (the event deadline unless said) for
// one. Null when none shows.
inline QQuickView* shownFileChooser(int deadlineMs = korvane::testing::kEventDeadlineMs) {
    QQuickView* shown = nullptr;
    processEventsUntil(
        [&] {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                auto* view = qobject_cast<QQuickView*>(window);
                if (view && view->objectName() == QLatin1String("fileChooser") &&
                    view->isVisible() && view->rootObject())
                    shown = view;
            }
            return shown != nullptr;
        },
        deadlineMs);
    return shown;
}

inline FileChooserViewModel* fileChooserViewModel(QQuickView& chooser) {
    return qvariant_cast<FileChooserViewModel*>(chooser.rootObject()->property("viewModel"));
}

// The chooser's item named `name` ("confirmButton", "cancelButton", "newFolderButton",
// "upButton", "locationField", "message"...).
inline QQuickItem* fileChooserItem(QQuickView& chooser, const char* name) {
    return chooser.rootObject()->findChild<QQuickItem*>(QLatin1String(name));
}

// Clicks the item named `name` in its middle, once the window is on screen and the item laid
// out; false when it is not shown or not enabled.
inline bool clickInFileChooser(QQuickView& chooser, const char* name) {
    QQuickItem* item = fileChooserItem(chooser, name);
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    processEventsUntil([&] { return chooser.isExposed() && item->width() > 0; });
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&chooser, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    return true;
}

// Clicks the listed entry in `row` (double-clicks with `twice`), holding `modifiers`; false when
// the list does not show that row.
inline bool clickFileChooserEntry(QQuickView& chooser, int row,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                                  bool twice = false) {
    QQuickItem* list = fileChooserItem(chooser, "entryList");
    QQuickItem* entry = nullptr;
    processEventsUntil([&] {
        if (list && chooser.isExposed())
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry),
                                      Q_ARG(int, row));
        return entry && entry->width() > 0;
    });
    if (!entry || entry->width() <= 0)
        return false;
    const QPoint middle =
        entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint();
    if (twice)
        QTest::mouseDClick(&chooser, Qt::LeftButton, modifiers, middle);
    else
        QTest::mouseClick(&chooser, Qt::LeftButton, modifiers, middle);
    return true;
}

// Puts the entries' paths in the location field (one bare, several quoted) and clicks the
// confirming button; false when the button could not be clicked.
inline bool pickInFileChooser(QQuickView& chooser,
                              const std::vector<std::filesystem::path>& entries) {
    QStringList typed;
    for (const auto& entry : entries)
        typed << QString::fromStdString(entry.string());
    fileChooserViewModel(chooser)->setLocation(
        typed.size() == 1 ? typed.front()
                          : QLatin1Char('"') + typed.join(QLatin1String("\" \"")) +
                                QLatin1Char('"'));
    return clickInFileChooser(chooser, "confirmButton");
}

inline void cancelFileChooser(QQuickView& chooser) {
    clickInFileChooser(chooser, "cancelButton");
}

}  // namespace korvane::platform::testing
