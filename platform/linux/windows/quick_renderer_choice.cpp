#include "platform/linux/windows/quick_renderer_choice.h"

#include <QQuickWindow>
#include <QtGlobal>

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

bool asked(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

}  // namespace

bool choosesSoftwareRenderer(bool directRendering) {
    return !directRendering && !asked("QT_QUICK_BACKEND") && !asked("QSG_RHI_BACKEND");
}

void chooseQuickRenderer() {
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
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    if (!asked("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "2");
}

}  // namespace korvane::platform
