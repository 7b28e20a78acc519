#pragma once

// showIslandPage(): an island page's QML file of the Island module in a test's scene, handed its
// view model as the island's content hands it (under `key` of `viewModel`), at `size`, its window
// shown; it answers what kept the page from showing, empty when it shows. clickCentre() clicks
// the middle of an item in its window. Test code only; main thread.

#include <QQuickItem>
#include <QTest>
#include <string>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"

namespace korvane::testing {

inline std::string showIslandPage(QmlScene& scene, const char* page, const char* key,
                                  QObject* model, QSize size) {
    const std::string url = "qrc:/qt/qml/Korvane/Island/" + std::string(page) + ".qml";
    const std::string problem =
        scene.loadFile(url.c_str(), size,
                       {{"viewModel", QVariantMap{{key, QVariant::fromValue(model)}}},
                        {"width", size.width()},
                        {"height", size.height()}});
    if (!problem.empty())
        return problem;
    scene.window.show();
    if (!QTest::qWaitForWindowExposed(&scene.window, kEventDeadlineMs))
        return "the page's window was not shown";
    return {};
}

inline void clickCentre(QQuickWindow& window, QQuickItem* item) {
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}  // namespace korvane::testing
