#include "app/previews/island/strip/island_strip_views.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "island/strip/island_peek_height.h"

namespace korvane::app {
namespace {

// One peek kind for the peek stack's picture: the strip of the island's peek width and compact
// height, with the kind's card below it.
class PeekPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol_ CONSTANT)
    Q_PROPERTY(QString cardCaption MEMBER cardCaption_ CONSTANT)
    Q_PROPERTY(double stripWidth MEMBER stripWidth_ CONSTANT)
    Q_PROPERTY(double stripHeight MEMBER stripHeight_ CONSTANT)
    Q_PROPERTY(double cardWidth MEMBER cardWidth_ CONSTANT)
    Q_PROPERTY(double cardHeight MEMBER cardHeight_ CONSTANT)
    Q_PROPERTY(double gap MEMBER gap_ CONSTANT)

public:
    PeekPreview(IslandPeek peek, const char* title, const char* symbol) {
        const IslandMetrics metrics = housedPictureMetrics();
        title_ = QString::fromUtf8(title);
        symbol_ = QString::fromUtf8(symbol);
        stripWidth_ = metrics.peekSize.width;
        stripHeight_ = metrics.compactSize.height;
        cardWidth_ = stripWidth_ - 24;
        cardHeight_ = islandPeekCardHeight(peek);
        cardCaption_ = QStringLiteral("%1 pt").arg(cardHeight_);
    }

private:
    QString title_;
    QString symbol_;
    QString cardCaption_;
    double stripWidth_ = 0;
    double stripHeight_ = 0;
    double cardWidth_ = 0;
    double cardHeight_ = 0;
    double gap_ = 8;
};

}  // namespace

void registerIslandStripViews(ViewRegistry& registry) {
    struct Peek {
        const char* name;
        IslandPeek peek;
        const char* title;
        const char* symbol;
    };
    const Peek peeks[] = {
        {"IslandPeekStack-meetingPrompt", IslandPeek::meetingPrompt, "Meeting", "waveform"},
        {"IslandPeekStack-timerAlert", IslandPeek::timerAlert, "Timer", "timer"},
        {"IslandPeekStack-dictation", IslandPeek::dictation, "Dictation", "mic.fill"},
        {"IslandPeekStack-recording", IslandPeek::recording, "Recording", "record.circle"},
        {"IslandPeekStack-screenshot", IslandPeek::screenshot, "Screenshot", "camera.viewfinder"},
        {"IslandPeekStack-color", IslandPeek::color, "Color", "eyedropper"},
        {"IslandPeekStack-assistant", IslandPeek::assistant, "Assistant", "sparkles"},
        {"IslandPeekStack-microphone", IslandPeek::microphone, "Microphone", "mic"},
        {"IslandPeekStack-meetingSoon", IslandPeek::meetingSoon, "Meeting soon", "bell.fill"},
        {"IslandPeekStack-song", IslandPeek::song, "Song", "music.note"},
    };
    for (const Peek& item : peeks) {
        addIslandView(registry,
                      {item.name,
                       islandViewSource("IslandPeekStackPreview.qml"),
                       [item](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                           return std::make_unique<PeekPreview>(item.peek, item.title, item.symbol);
                       },
                       {}});
    }
    addIslandView(registry, {.name = "IslandMarks",
                             .source = islandViewSource("IslandMarksPreview.qml"),
                             .looksOnly = true});
}

}  // namespace korvane::app

#include "island_strip_views.moc"
