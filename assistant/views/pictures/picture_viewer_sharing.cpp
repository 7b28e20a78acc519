#include "assistant/views/pictures/picture_viewer_sharing.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace korvane {

PictureViewerSharing::PictureViewerSharing(Setting<bool>* setting, std::function<bool()> isOpen,
                                           std::function<void()> remake)
    : isOpen_(std::move(isOpen)), remake_(std::move(remake)) {
    if (!setting)
        return;
    hidden_ = setting->get();
    followed_ = setting->subscribe([this](bool hidden) {
        // The setting announces every assignment; only a change counts.
        if (hidden == hidden_)
            return;
        hidden_ = hidden;
        if (hidden) {
            if (isOpen_())
                type_ = platform::WindowSharingType::none;
            return;
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, alive = std::weak_ptr<bool>(alive_)] {
                if (!alive.expired() && isOpen_() && type_ == platform::WindowSharingType::none &&
                    !hidden_.value_or(false))
                    remake_();
            },
            Qt::QueuedConnection);
    });
}

void PictureViewerSharing::windowOpened() {
    type_ = hidden_.value_or(false) ? platform::WindowSharingType::none
                                    : platform::WindowSharingType::readOnly;
}

}  // namespace korvane
