#pragma once

// SymbolImageProvider: draws the program's symbols for QML as
// "image://symbol/<name>/<rrggbb>[/<weight>]": the symbol's Tabler SVG (see SymbolMap) stroked in
// the given colour at the requested size (24 pixels when none is asked), its strokes as heavy as
// the font weight asks (Qt's 100...900; 400, the regular weight, when none is given). An unknown
// symbol draws as a transparent image, so a view never shows a broken picture, and is logged once
// as a warning, so a name missing from the table shows in the log. Qt calls it from its image
// loading threads. Each picture drawn is kept in a SymbolImageCache, so asking again for the same
// symbol, colour, weight and pixel size (the pixel size carries the screen's pixel ratio) costs no
// SVG work.

#include <QQuickImageProvider>
#include <QSet>
#include <mutex>

#include "ui/pictures/symbol_image_cache.h"
#include "ui/pictures/symbol_map.h"

namespace korvane::ui {

class SymbolImageProvider final : public QQuickImageProvider {
public:
    // `map` is the symbol table; `iconFolder` holds the SVG files (":/korvane/symbols"); `cache`
    // keeps the pictures drawn and must outlive the provider.
    SymbolImageProvider(SymbolMap map, QString iconFolder,
                        SymbolImageCache& cache = SymbolImageCache::shared());

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The program's own table and icons, from its resources.
    static SymbolMap programSymbolMap();
    static constexpr const char* kProgramIconFolder = ":/korvane/symbols";

    // The stroke width, on the icons' 24-unit grid, that draws a symbol at font weight `weight`.
    static double strokeWidthForWeight(int weight);

private:
    // Reads the symbol's SVG and draws it; nothing when the symbol or its file is missing.
    std::optional<QImage> draw(const QString& name, const QColor& colour, double stroke,
                               QSize pixels);
    void warnOfUnknownSymbol(const QString& name);

    SymbolMap map_;
    QString iconFolder_;
    SymbolImageCache& cache_;
    std::mutex unknownMutex_;
    QSet<QString> unknownSymbols_;
};

}  // namespace korvane::ui
