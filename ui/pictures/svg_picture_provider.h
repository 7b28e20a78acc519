#pragma once

// SvgPictureProvider: draws the program's own SVG pictures for QML as "image://svg/<name>", the
// file <name> of its folder (":/korvane" in the program) at the size the view asks for (the
// picture's own size when none is asked). An Image whose source is a file or a resource makes Qt
// Quick list every suffix its image readers take, which opens all twenty of Qt's image-format
// plugins (libtiff, libwebp, libjpeg, libmng and what they bring) at the first such picture;
// drawn here through Qt SVG, a picture opens none of them. Only names of ".svg" files directly
// in the folder are drawn; any other name, or a file that is not there or does not parse, draws
// as a transparent image, so a view never shows a broken picture, and is logged once. Qt calls it
// from its image loading threads.

#include <QQuickImageProvider>
#include <QSet>
#include <mutex>

namespace korvane::ui {

class SvgPictureProvider final : public QQuickImageProvider {
public:
    explicit SvgPictureProvider(QString folder);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static constexpr const char* kProgramFolder = ":/korvane";

private:
    void warnOnce(const QString& name, const char* why);

    QString folder_;
    std::mutex warnedMutex_;
    QSet<QString> warned_;
};

}  // namespace korvane::ui
