// korvane_screenshots <folder> [<language>]: renders every registered view to a PNG file in
// <folder>, over sim services, on Qt's offscreen platform, with the interface in <language> (a
// code of the General pane's languages: "de", "fr", "pt-BR", "ja", "zh-Hans", ...), in English
// without one. Without the argument, the environment's KORVANE_SCREENSHOT_LANGUAGE names the
// language, and the pictures go to <folder>-<language>. Run by the `screenshots` build target
// (`make screenshots SCREENSHOT_LANGUAGE=de`).

#include <QApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/previews/all_views.h"
#include "app/previews/tray_menu_pictures.h"
#include "app/process/launch_language.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/screenshot_renderer.h"
#include "app/view_registry/view_loader.h"
#include "app/windows/capture/screen_recording_frame_panel_qt.h"
#include "app/windows/capture/screen_recording_selector_panels_qt.h"
#include "ui/text/program_font.h"
#include "ui/text/qt_localizer.h"

namespace {

// A made-up desktop of two windows, 1280 x 800.
const std::vector<korvane::SelectorWindow> kPictureWindows{{11, {140, 120, 620, 420}},
                                                           {12, {560, 300, 560, 380}}};

QImage pictureDesktop() {
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x3d, 0x5a, 0x80));
    for (auto it = kPictureWindows.rbegin(); it != kPictureWindows.rend(); ++it) {
        const korvane::Rect& f = it->frame;
        painter.fillRect(QRectF(f.x, f.y, f.width, f.height), QColor(0xee, 0xee, 0xee));
        painter.fillRect(QRectF(f.x, f.y, f.width, 28), QColor(0xc8, 0xc8, 0xc8));
    }
    return image;
}

// The area and window selector over the made-up desktop: an area drawn, and a window
// highlighted in window mode.
bool renderSelectorPictures(const std::string& folder) {
    using namespace korvane;
    const SelectorDisplay display{0, {0, 0, 1280, 800}};
    const std::vector<SelectorWindow>& windows = kPictureWindows;
    const auto desktop = [] { return pictureDesktop(); };
    const auto save = [&](const ScreenRecordingSelection& selection, const char* name) {
        QImage image = desktop();
        QPainter painter(&image);
        painter.drawImage(
            0, 0,
            app::ScreenRecordingSelectorPanelsQt::picture(display, selection, {true, true, false}));
        painter.end();
        return image.save(QString::fromStdString(folder + "/" + name));
    };
    ScreenRecordingSelection area(false, windows);
    area.mouseDown(display, {320, 220});
    area.mouseDragged(display, {960, 580}, false);
    area.mouseUp();
    ScreenRecordingSelection window(true, windows);
    window.mouseMoved(display, {300, 200});
    ScreenRecordingSelection picked(true, windows);
    picked.mouseDown(display, {900, 600});
    return save(area, "ScreenRecordingSelectorArea.png") &&
           save(window, "ScreenRecordingSelectorWindow.png") &&
           save(picked, "ScreenRecordingSelectorWindowPicked.png");
}

// The recording frame over the made-up desktop: the border around an area with the countdown,
// and a whole screen's countdown.
bool renderFramePictures(const std::string& folder) {
    using namespace korvane;
    const auto save = [&](const ScreenRecordingFrameContent& content, const char* name) {
        QImage image = pictureDesktop();
        QPainter painter(&image);
        painter.drawImage(0, 0, app::ScreenRecordingFramePanelQt::picture(image.size(), content));
        painter.end();
        return image.save(QString::fromStdString(folder + "/" + name));
    };
    return save({Rect{320, 220, 640, 360}, 3}, "ScreenRecordingFrameArea.png") &&
           save({std::nullopt, 2}, "ScreenRecordingFrameScreenCountdown.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<language>]\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    std::string language = argc == 3 ? argv[2] : "";
    if (const char* chosen = std::getenv("KORVANE_SCREENSHOT_LANGUAGE");
        language.empty() && chosen && *chosen) {
        language = chosen;
        folder += "-" + language;
    }
    if (language.empty())
        language = "en-US";
    if (!korvane::app::isLanguageTag(language)) {
        std::fprintf(stderr, "%s is not a language code\n", language.c_str());
        return 2;
    }
    // Pictures only: never open windows on the user's screen, and draw the same on every machine.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    // The diagram cards draw through a WebEngine page, which needs this before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A widgets application: the tray menu is a widget.
    QApplication application(argc, argv);
    // The language's catalogue, formats and fonts, as the program takes them at its start.
    const auto translator = korvane::app::useInterfaceLanguage(language);
    if (!translator) {
        std::fprintf(stderr, "The program has no catalogue for %s\n", language.c_str());
        return 2;
    }
    korvane::ui::installQtLocalizer();
    korvane::ui::installProgramFont(language);

    korvane::app::SimProgramPlatform sim;
    QQmlEngine engine;
    korvane::app::configureQmlEngine(engine);
    const auto registry = korvane::app::allViews();
    auto written = korvane::app::renderScreenshots(engine, registry, sim.ports(), folder);
    if (!written) {
        std::fprintf(stderr, "%s", written.error().message.c_str());
        return 1;
    }
    const bool selectorDrawn = renderSelectorPictures(folder) && renderFramePictures(folder) &&
                               korvane::app::renderTrayMenuPictures(folder);
    std::printf("Rendered %zu views to %s\n", written->size(), folder.c_str());
    if (!selectorDrawn) {
        std::fprintf(
            stderr,
            "The recording selector's, frame's or tray menu's pictures could not be written\n");
        return 1;
    }
    return 0;
}
