#pragma once

// SymbolImageCache: the symbols already drawn, so a view asking again for a symbol at the same
// size, colour and weight gets the picture without reading, parsing and drawing its SVG again.
// It keeps the last kCapacity pictures (a symbol is a few kilobytes), is safe to use from Qt's
// image loading threads, and one cache, shared(), serves every engine of the program.

#include <QCache>
#include <QImage>
#include <QString>
#include <mutex>
#include <optional>

namespace korvane::ui {

class SymbolImageCache final {
public:
    static constexpr int kCapacity = 256;

    SymbolImageCache();

    // The picture kept under `key`, if one is.
    std::optional<QImage> find(const QString& key);
    void keep(const QString& key, const QImage& image);

    // The program's cache, shared by every symbol provider that is not given its own.
    static SymbolImageCache& shared();

private:
    std::mutex mutex_;
    QCache<QString, QImage> images_;
};

}  // namespace korvane::ui
