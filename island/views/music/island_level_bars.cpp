#include "island/views/music/island_level_bars.h"

#include <QPainter>
#include <algorithm>

namespace korvane {

IslandLevelBars::IslandLevelBars(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void IslandLevelBars::changed() {
    emit barsChanged();
    update();
}

void IslandLevelBars::setBars(const QList<double>& bars) {
    if (bars == bars_)
        return;
    bars_ = bars;
    changed();
}

void IslandLevelBars::setSong(IslandSongStripModel* song) {
    if (song == song_)
        return;
    disconnect(following_);
    song_ = song;
    if (song_) {
        following_ = connect(song_, &IslandSongStripModel::barsChanged, this,
                             [this] { setBars(song_->bars()); });
        setBars(song_->bars());
    }
    emit songChanged();
}

void IslandLevelBars::setBarWidth(qreal width) {
    if (width == barWidth_)
        return;
    barWidth_ = width;
    changed();
}

void IslandLevelBars::setGap(qreal gap) {
    if (gap == gap_)
        return;
    gap_ = gap;
    changed();
}

void IslandLevelBars::setColor(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    changed();
}

void IslandLevelBars::paint(QPainter* painter) {
    if (bars_.isEmpty() || barWidth_ <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour_);
    const qreal row = bars_.size() * barWidth_ + (bars_.size() - 1) * gap_;
    qreal x = (width() - row) / 2;
    const qreal radius = barWidth_ / 2;
    for (const double bar : bars_) {
        const qreal tall = std::clamp<qreal>(bar, 0, height());
        painter->drawRoundedRect(QRectF(x, (height() - tall) / 2, barWidth_, tall), radius, radius);
        x += barWidth_ + gap_;
    }
}

}  // namespace korvane

#include "moc_island_level_bars.cpp"
