#include "ui/pictures/symbol_image_provider.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "core/logger.h"

namespace korvane::ui {

namespace {

constexpr int kRegularWeight = 400;

}  // namespace

SymbolImageProvider::SymbolImageProvider(SymbolMap map, QString iconFolder, SymbolImageCache& cache)
    : QQuickImageProvider(QQuickImageProvider::Image),
      map_(std::move(map)),
      iconFolder_(std::move(iconFolder)),
      cache_(cache) {}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size,
                                         const QSize& requestedSize) {
    const QString name = id.section(QLatin1Char('/'), 0, 0);
    const QColor colour(QLatin1Char('#') + id.section(QLatin1Char('/'), 1, 1));
    bool weightGiven = false;
    const int weight = id.section(QLatin1Char('/'), 2, 2).toInt(&weightGiven);
    const QSize pixels(requestedSize.width() > 0 ? requestedSize.width() : 24,
                       requestedSize.height() > 0 ? requestedSize.height() : 24);
    if (size)
        *size = pixels;

    const double stroke = strokeWidthForWeight(weightGiven ? weight : kRegularWeight);
    // The key holds what the picture is drawn from, so ids that draw alike share one picture.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5x%6")
                            .arg(iconFolder_, name, colour.isValid() ? colour.name() : QString())
                            .arg(stroke)
                            .arg(pixels.width())
                            .arg(pixels.height());
    if (auto kept = cache_.find(key))
        return *kept;
    if (auto drawn = draw(name, colour, stroke, pixels)) {
        cache_.keep(key, *drawn);
        return *drawn;
    }
    QImage empty(pixels, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

std::optional<QImage> SymbolImageProvider::draw(const QString& name, const QColor& colour,
                                                double stroke, QSize pixels) {
    const auto path = map_.svgPath(name.toStdString(), iconFolder_.toStdString());
    if (!path) {
        warnOfUnknownSymbol(name);
        return std::nullopt;
    }
    QFile file(QString::fromStdString(*path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray svg = file.readAll();
    // Tabler icons stroke in "currentColor"; give it the colour the view asked for.
    svg.replace("currentColor", (colour.isValid() ? colour : QColor(Qt::black)).name().toUtf8());
    // Tabler draws every icon with one stroke width on its root element.
    svg.replace("stroke-width=\"2\"", "stroke-width=\"" + QByteArray::number(stroke) + '"');
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(svg);
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

void SymbolImageProvider::warnOfUnknownSymbol(const QString& name) {
    {
        const std::lock_guard lock(unknownMutex_);
        if (unknownSymbols_.contains(name))
            return;
        unknownSymbols_.insert(name);
    }
    Logger("app", "symbols").warning("No icon is mapped for the symbol \"{}\"", name.toStdString());
}

double SymbolImageProvider::strokeWidthForWeight(int weight) {
    // Tabler's own width, 2, is the regular weight; each step of 100 adds or takes a quarter.
    return std::clamp(2.0 + (weight - kRegularWeight) / 400.0, 1.0, 3.0);
}

SymbolMap SymbolImageProvider::programSymbolMap() {
    QFile file(QStringLiteral(":/korvane/symbol_map.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto map = SymbolMap::parse(file.readAll().toStdString());
    if (!map) {
        Logger("app", "symbols").error("The symbol map does not parse: {}", map.error().message);
        return {};
    }
    return std::move(*map);
}

}  // namespace korvane::ui
