#pragma once

// What the microphone pictures stand on: a microphone whose mute shows at once and that reads
// nothing from a desktop, and the icon of a listening application, a round badge of one colour
// drawn into a folder of the picture's own (removed with it).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <string>

#include "tools/system/microphone_service.h"

namespace korvane::app {

class PreviewMicrophone final : public MicrophoneService {
public:
    void mute() override { isMuted.set(true); }
    void unmute() override { isMuted.set(false); }
    void startListening() override {}
    Subscription trackListeningApps() override { return {}; }
};

class PreviewAppIcon {
public:
    explicit PreviewAppIcon(QColor colour) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(4, 4, 56, 56));
        painter.end();
        file_ = folder_.filePath(QStringLiteral("listening-app.png")).toStdString();
        image.save(QString::fromStdString(file_));
    }

    const std::string& file() const { return file_; }

private:
    QTemporaryDir folder_;
    std::string file_;
};

}  // namespace korvane::app
