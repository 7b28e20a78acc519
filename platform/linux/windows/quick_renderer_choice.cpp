#include "platform/linux/windows/quick_renderer_choice.h"

#include <QQuickWindow>
#include <QtGlobal>

#include "platform/linux/own_environment.h"

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

bool asked(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// The software renderer draws a window when its update request comes, which Qt holds back 5 ms
// after the change by default: the frames of an animation then come 5 ms after its step, except
// those an X expose draws at once, and the step where one kind gives way to the other comes 5 ms
// late. At 0 a frame is drawn as soon as the step that changed it is done.
void drawSoftwareFramesAtOnce() {
    if (!asked("QT_QPA_UPDATE_IDLE_TIME"))
        setForThisProcessOnly("QT_QPA_UPDATE_IDLE_TIME", "0");
}

}  // namespace

bool choosesSoftwareRenderer(bool directRendering) {
    return !directRendering && !asked("QT_QUICK_BACKEND") && !asked("QSG_RHI_BACKEND");
}

void useSoftwareRenderer() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    drawSoftwareFramesAtOnce();
}

void chooseQuickRenderer() {
    // Software drawing asked for by name draws its frames as the chosen one does.
    if (qgetenv("QT_QUICK_BACKEND") == "software")
        drawSoftwareFramesAtOnce();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int opcode = 0;
    int event = 0;
    int error = 0;
    const bool direct = XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
                        XQueryExtension(display, "DRI2", &opcode, &event, &error);
    XCloseDisplay(display);
    if (choosesSoftwareRenderer(direct)) {
        useSoftwareRenderer();
        return;
    }
    if (!asked("LP_NUM_THREADS"))
        setForThisProcessOnly("LP_NUM_THREADS", "2");
}

}  // namespace korvane::platform
