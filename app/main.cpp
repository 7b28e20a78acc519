// The program's entry: it answers --help and --version (and refuses an unknown option) before
// anything starts, then builds the main queue, makes the platform (every Linux adapter and the
// model runtime, one record) once and installs it, sets the interface language the instance was
// started with, has the composition root (ProgramRoot) build the program's object graph over the
// ports, and hands everything to the app delegate.

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/process/app_delegate.h"
#include "app/process/command_line.h"
#include "app/process/launch_language.h"
#include "app/process/process_setup.h"
#include "app/process/termination_signals.h"
#include "app/root/program_launch_services.h"
#include "app/root/program_platform.h"
#include "app/root/program_root.h"
#include "app/tray/popup_menu_accessibility.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/windows/assistant/program_diagram_viewer.h"
#include "app/windows/program_qml_engines.h"
#include "app/windows/program_windows.h"
#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/views/diagrams/assistant_diagram_view_model.h"
#include "assistant/views/diagrams/diagram_viewer_controller.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "platform/files/defaults_store.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/linux/windows/drawn_shape_clip_x11.h"
#include "platform/linux/windows/quick_renderer_choice.h"
#include "ui/text/program_font.h"
#include "ui/text/qt_localizer.h"
#include "ui/windows/window_drawn_outline.h"

// SIGTERM and SIGINT are taken over before any shared library starts: loading the program's
// libraries and running their initializers takes a good tenth of a second, and a signal then
// would meet the default action and end the program half-started. The launcher holds them back
// while the loader opens the libraries (process/program_launcher.cpp); the loader runs the
// program's .preinit_array before every library initializer, where the handler is put in place
// and the signals let through. The handler only writes to a pipe, and main() reads what arrived
// once the event loop runs. Left out of sanitizer builds, whose runtime starts from the same array
// and must come first: there prepareProcess() does it, the signals held until then.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KORVANE_SANITIZED_BUILD 1
#endif
#endif
#if !defined(KORVANE_SANITIZED_BUILD) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
namespace {
void catchTerminationSignalsBeforeLibraries(int, char**, char**) {
    (void)korvane::app::catchTerminationSignals();
}
}  // namespace
__attribute__((section(".preinit_array"), used)) static void (*const catchSignalsFirst)(
    int, char**, char**) = catchTerminationSignalsBeforeLibraries;
#endif

int main(int argc, char* argv[]) {
    // Read before Qt takes its own options out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto exitCode = korvane::app::answerCommandLine(arguments, std::cout, std::cerr))
        return *exitCode;
    korvane::app::prepareProcess();
    // The views draw in software where OpenGL would be drawn on the CPU anyway. Diagrams draw in
    // a WebEngine page loaded with the first one, which makes the GL context it shares then.
    korvane::platform::chooseQuickRenderer();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/korvane/app_icon.svg")));
    // Before a screen reader first asks for the application: the tray menu is listed by it.
    korvane::app::installPopupMenuAccessibility();
    // The small windows views make themselves (tooltips) are clipped to what they draw where no
    // compositor blends them.
    korvane::WindowDrawnOutline::useDesktopClip(&korvane::platform::DrawnShapeClipX11::attach);

    // Kept until the process ends, as the program's object graph below: the microphone, the
    // transcribers and other workers of that graph may still post to it after this function
    // returns, and it drops their tasks once closed.
    static korvane::platform::QtMainScheduler* const programMainQueue =
        new korvane::platform::QtMainScheduler;
    korvane::platform::QtMainScheduler& mainQueue = *programMainQueue;
    // Made after the application and before everything that draws with it, it goes before it.
    // Every window draws with its one engine, made with the first window shown.
    korvane::app::ProgramQmlEngines engines;
    const auto windowsEngine = [&engines]() -> QQmlEngine& { return engines.windows(); };
    const auto platform = korvane::app::ProgramPlatform::makeLinux(mainQueue, windowsEngine);
    const auto& ports = platform->ports();
    // Every text, in QML and in C++, is read from the catalogue of this language.
    const std::string language = korvane::app::launchLanguage(arguments, ports.defaults.standard())
                                     .value_or(korvane::app::systemLanguage());
    const auto translator = korvane::app::useInterfaceLanguage(language);
    korvane::ui::installQtLocalizer();
    // Every view draws in Noto Sans, with the CJK face of this language behind it.
    korvane::ui::installProgramFont(language);

    platform->install();
    // The island's views follow the desktop's motion and contrast settings.
    engines.useDisplayAccessibility(ports.desktopAppearance.displayAccessibility());
    // The windows that open on request; they go with the launch services, so with the delegate.
    auto windows = std::make_shared<korvane::app::ProgramWindows>(ports, language, windowsEngine);
    // The program's object graph, the speech package's services first, over the ports. Kept until
    // the process ends: the island's windows, never destroyed, hold on to its services.
    static korvane::app::ProgramRoot* const programRoot =
        new korvane::app::ProgramRoot(ports, engines, windows);
    korvane::app::ProgramRoot& root = *programRoot;
    windows->useAssistantPanel(root.assistantPanel());
    windows->useSpeechLanguages(root.speechLanguages());
    windows->useDownloads(root.downloads());
    windows->useIslandSettings(root.islandSettings());
    windows->useNotifications(root.notifications());
    windows->useShortcutRefusals(root.dictation().hotKeys().refusedKeys());
    windows->useTextEngines(root.textEngines());
    // Diagrams in answers draw through the program's one renderer, copy to the clipboard and
    // open full size in the one diagram viewer.
    const std::unique_ptr<korvane::DiagramViewerController> diagramViewer =
        korvane::app::makeProgramDiagramViewer(ports, engines.windows());
    korvane::AssistantDiagrams diagrams(
        {root.diagrams(), ports.pasteboard, ports.continuousTimers,
         [&viewer = *diagramViewer](const korvane::MermaidRequest& request,
                                    const korvane::MermaidPicture& picture) {
             viewer.show(request, picture);
         }});
    // The answers of the island's windows and of the settings window draw with them.
    korvane::AssistantDiagrams::setOn(engines.windows(), diagrams);
    windows->useDiagrams(diagrams);

    korvane::app::AppDelegate delegate(
        ports, korvane::app::programLaunchServices(ports, root, std::move(windows)),
        [](int code) { QApplication::exit(code); });
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    const int code = QApplication::exec();
    korvane::app::prepareProcessExit();
    // Work still queued on background queues posts its results to the main queue, which goes
    // when this function returns.
    root.finishBackgroundWork();
    // No worker may run on as the exit handlers tear down the log and the libraries.
    const bool workEnded = korvane::app::finishProcessWork();
    // Nothing posted from here on runs: the objects its tasks refer to go with this function.
    mainQueue.close();
    if (!workEnded)
        korvane::app::endWithoutExitHandlers(code);
    return code;
}
