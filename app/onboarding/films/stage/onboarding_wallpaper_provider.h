#pragma once

// OnboardingWallpaperProvider: the mock screen's wallpaper in the tour's films, served to QML as
// "image://onboardingwallpaper/light" and ".../dark": a soft blend of nine colours laid on a 3 × 3
// grid whose middle point sits a little right of and above the centre. Qt Quick has no mesh
// gradient, so each palette is drawn once into an image at the film's size, its corners cut round
// as the screen's, and kept; every film shows that one image. Any thread (Qt asks providers from its loader threads); the pictures are
// made once, thread-safely.

#include <QImage>
#include <QQuickImageProvider>

namespace korvane::app {

class OnboardingWallpaperProvider : public QQuickImageProvider {
public:
    OnboardingWallpaperProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // "light" or "dark"; any other id is the light one.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The palette's picture, made on first use.
    static const QImage& picture(bool dark);
};

}  // namespace korvane::app
