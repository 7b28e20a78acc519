#include "assistant/views/panel/panel_split_handle.h"

namespace korvane {

PanelSplitHandle::PanelSplitHandle(QObject* parent) : QObject(parent) {}

void PanelSplitHandle::press(double x) {
    beforeLastPress_ = lastX_;
    lastX_ = x;
}

void PanelSplitHandle::drag(double x) {
    const double movement = x - lastX_;
    lastX_ = x;
    if (movement != 0)
        emit dragBy(movement);
}

void PanelSplitHandle::doubleClick() {
    // The views hear a double click's second press before they know it is one.
    lastX_ = beforeLastPress_;
    emit doubleClicked();
}

}  // namespace korvane

#include "moc_panel_split_handle.cpp"
