// The settings window's shared controls as its pages draw them over the sims, read from the shown
// items: a list's rows ending in the borderless minus, a folder shown by its icon and name with
// "Choose…", "Add Model" with its plus, the Reminders page's shortcut with "Change…" and its
// phrases after their quote, and a speech model's tile, badge and languages chip. The views' QML
// modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <cmath>

#include "app/testing/registered_view_test.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::settings_controls_measures_test {
namespace {

using korvane::testing::isOfType;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using SettingsControlsMeasuresTest = RegisteredViewTest;

QQuickItem* symbolNamed(QQuickItem* under, const char* symbol) {
    return under
               ? shownItem(under, "SymbolIcon",
                           [&](QQuickItem* icon) {
                               return icon->property("symbol").toString() == QLatin1String(symbol);
                           })
               : nullptr;
}

QQuickItem* textSaying(QQuickItem* under, const QString& text) {
    return under ? shownItem(under, "QQuickText",
                             [&](QQuickItem* item) { return item->property("text") == text; })
                 : nullptr;
}

TEST_F(SettingsControlsMeasuresTest, ListsFoldersAndButtonsUseTheSharedControls) {
    const auto apps = load("IslandSettingsPage-apps-pinned");
    const auto shots = load("IslandSettingsPage-screenshots");
    const auto engines = load("EngineModelsView");
    const auto reminders = load("IslandSettingsPage-reminders-lists");
    ASSERT_TRUE(apps && shots && engines && reminders);
    QQuickItem* appsRoot = apps->window().contentItem();
    const auto removes = shownItems(appsRoot, "SettingsRemoveButton");
    QQuickItem* remove = removes.empty() ? nullptr : removes.front();
    QQuickItem* folder = shownItem(shots->window().contentItem(), "SettingsFolderControl");
    QQuickItem* addModel = namedItem(engines->window().contentItem(), QStringLiteral("Add Model"));
    QQuickItem* remindersRoot = reminders->window().contentItem();
    QQuickItem* change = namedItem(remindersRoot, QStringLiteral("Change…"));
    QQuickItem* phrase = textSaying(remindersRoot, QStringLiteral("Pay the rent on Friday"));
    korvane::testing::expectItemValues({
        {"every pinned app's row ends in the minus button",
         [&] {
             return removes.size() >= 2 && !shownItem(appsRoot, "PushButton", [](QQuickItem* b) {
                        return b->property("text").toString() == QStringLiteral("Remove");
                    });
         },
         true},
        {"whose symbol is the filled minus",
         [&] { return symbolNamed(remove, "minus.circle.fill") != nullptr; }, true},
        {"borderless", [&] { return valueOf(remove, "flat"); }, true},
        {"the screenshots' folder shows by its name, not its path",
         [&] {
             const QString name = valueOf(folder, "folderName").toString();
             return !name.isEmpty() && !name.contains(QLatin1Char('/'));
         },
         true},
        {"after its 16-point icon",
         [&] {
             QQuickItem* icon = folder ? folder->childItems().value(0) : nullptr;
             return icon ? QVariant(QSizeF(icon->width(), icon->height())) : QVariant();
         },
         QSizeF(16, 16)},
        {"Add Model shows its plus",
         [&] {
             return addModel ? QVariant(QQmlProperty::read(addModel, QStringLiteral("icon.source"))
                                            .toUrl()
                                            .toString()
                                            .contains(QStringLiteral("symbol/plus/")))
                             : QVariant();
         },
         true},
        {"the Reminders page's shortcut is changed on the Shortcut pane",
         [&] { return change != nullptr && !shownItem(remindersRoot, "ShortcutRowView"); }, true},
        {"its phrases are written without quotation marks", [&] { return phrase != nullptr; },
         true},
        {"after the opening quote",
         [&] {
             QQuickItem* row = phrase ? phrase->parentItem() : nullptr;
             return symbolNamed(row, "quote.opening") != nullptr;
         },
         true},
        {"in the callout font",
         [&] {
             return phrase ? QVariant(phrase->property("font").value<QFont>().pixelSize())
                           : QVariant();
         },
         12},
    });
}

// The active speech model's tile: 36 square with corners of 9, casting the accent blurred by 4
// one point down; its "Active" badge 1.5 in above and below, its check 3 before the word; the
// languages chip 7 in at the sides and 2.5 above and below, its globe 3.5 before the words.
TEST_F(SettingsControlsMeasuresTest, TheActiveSpeechModelsTileBadgeAndChip) {
    const auto view = load("ModelSettingsView");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    // The active model's row: the one that shows the badge.
    QQuickItem* word = textSaying(root, QStringLiteral("Active"));
    QQuickItem* active = word;
    while (active && !isOfType(active, "ModelRow"))
        active = active->parentItem();
    QQuickItem* shadow = active ? shownItem(active, "korvane::SoftShadow") : nullptr;
    QQuickItem* tile = shadow ? shadow->parentItem() : nullptr;
    QQuickItem* tileFace = nullptr;
    for (QQuickItem* child : tile ? tile->childItems() : QList<QQuickItem*>{})
        if (child->inherits("QQuickRectangle"))
            tileFace = child;
    QQuickItem* badgeRow = word ? word->parentItem() : nullptr;
    QQuickItem* badge = badgeRow ? badgeRow->parentItem() : nullptr;
    QQuickItem* globe = symbolNamed(active, "globe");
    QQuickItem* chipRow = globe ? globe->parentItem() : nullptr;
    QQuickItem* chip = nullptr;
    for (QQuickItem* above = chipRow; above && !chip; above = above->parentItem())
        if (above->inherits("QQuickAbstractButton"))
            chip = above;
    korvane::testing::expectItemValues({
        {"the tile is 36 square",
         [&] { return tile ? QVariant(QSizeF(tile->width(), tile->height())) : QVariant(); },
         QSizeF(36, 36)},
        {"its corners 9", [&] { return valueOf(tileFace, "radius"); }, 9},
        {"its shadow blurred by 4", [&] { return valueOf(shadow, "radius"); }, 4},
        {"one point down",
         [&] {
             return shadow ? QVariant(shadow->y() + shadow->property("margin").toDouble())
                           : QVariant();
         },
         1},
        {"in the accent at 35 %",
         [&] {
             return shadow && tileFace
                        ? QVariant(shadow->property("color").value<QColor>().rgb() ==
                                       tileFace->property("color").value<QColor>().rgb() &&
                                   std::abs(shadow->property("color").value<QColor>().alphaF() -
                                            0.35) < 0.01)
                        : QVariant();
         },
         true},
        {"the badge holds its words 1.5 in above and below",
         [&] { return badge ? QVariant((badge->height() - badgeRow->height()) / 2) : QVariant(); },
         1.5},
        {"its check 3 before the word", [&] { return korvane::testing::gapAfter(badgeRow, 0); }, 3},
        // Its width as asked: the row it stands in takes it to a whole pixel.
        {"the chip holds its words 7 in at the sides",
         [&] {
             return chip ? QVariant((chip->implicitWidth() - chipRow->width()) / 2) : QVariant();
         },
         7},
        {"and 2.5 above and below",
         [&] { return chip ? QVariant((chip->height() - chipRow->height()) / 2) : QVariant(); },
         2.5},
        {"its globe 3.5 before the words", [&] { return korvane::testing::gapAfter(chipRow, 0); },
         3.5},
    });
}

// The speech models' names and makers read as the catalogue writes them: the streaming model's
// maker "Nvidia" (its description says "NVIDIA's", as the maker writes itself there), the older
// files' model "Nvidia Parakeet Tdt 0.6B V3 INT8".
TEST_F(SettingsControlsMeasuresTest, TheSpeechModelsReadTheirNamesAsTheCatalogueWritesThem) {
    const auto view = load("ModelSettingsView");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    const auto shows = [&](const char* text) {
        return textSaying(root, QString::fromUtf8(text)) != nullptr;
    };
    korvane::testing::expectItemValues({
        {"the streaming model's name", [&] { return shows("Nvidia Nemotron 3.5 Streaming 0.6B"); },
         true},
        {"its maker and size", [&] { return shows("Nvidia \u00b7 \u2248 670 MB"); }, true},
        {"the older files' model", [&] { return shows("Nvidia Parakeet Tdt 0.6B V3 INT8"); }, true},
    });
}

}  // namespace
}  // namespace korvane::app::settings_controls_measures_test
