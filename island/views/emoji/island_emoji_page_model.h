#pragma once

// IslandEmojiPageModel: what the island's Emoji page (IslandEmojiPage) shows of the emoji picker
// and what its controls do: the search field in its three keyboard states, the category bar or
// the skin-tone menu, the grid's rows (a header row above each category, rows of cells) with the
// keyboard's selection, the header pinned at the top, and the footer naming the emoji under the
// pointer or else the selected one. It tells the picker how many columns fit and which section is
// at the top as the grid scrolls, and turns the picker's scroll requests into offsets.
//
// The rows are a list model whose rows are made as the grid's list reads them, and a new cut of
// the rows changes them in place: the list keeps the rows it has made, its headers moving with
// their categories. Each row of cells holds
// one cell a place of `cellPlaces` (a list model of one item a column, the most columns the grid
// has had), showing the emoji at its place or, past the row's end, hidden: a width that moves
// across counts of columns makes no cells anew.
//
// Main thread. The picker outlives the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/observable.h"

namespace korvane {

class KeyedListModel;
class PickingEmojiService;
enum class EmojiCategory;
struct IslandEmojiGridGeometry;

class IslandEmojiPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

    // The search field.
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(bool typing READ typing NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed)
    Q_PROPERTY(QString searchHelp READ searchHelp NOTIFY changed)
    // The bar: one map per button (key, symbol, title, selected), or per tone (key, sample,
    // title, selected) while the skin-tone menu is open.
    Q_PROPERTY(bool pickingTone READ pickingTone NOTIFY changed)
    Q_PROPERTY(QVariantList categoryButtons READ categoryButtons NOTIFY changed)
    Q_PROPERTY(QVariantList toneButtons READ toneButtons NOTIFY changed)
    Q_PROPERTY(QString toneSample READ toneSample NOTIFY changed)
    Q_PROPERTY(QString toneTitle READ toneTitle NOTIFY changed)
    // The grid: nothing until the catalogue is loaded; "No Emoji Found" without items; else one
    // map per row, its role `row` (header, title, clearable, height, cells: maps of index, text,
    // name), and the places of a row's cells, one a column.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool noEmoji READ noEmoji NOTIFY changed)
    Q_PROPERTY(korvane::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(korvane::KeyedListModel* cellPlaces READ cellPlaces CONSTANT)
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString pinnedTitle READ pinnedTitle NOTIFY pinnedChanged)
    Q_PROPERTY(bool pinnedClearable READ pinnedClearable NOTIFY pinnedChanged)
    // The footer.
    Q_PROPERTY(QString footerEmoji READ footerEmoji NOTIFY footerChanged)
    Q_PROPERTY(QString footerName READ footerName NOTIFY footerChanged)
    Q_PROPERTY(QString footerHint READ footerHint NOTIFY changed)

public:
    // How the grid moves to a scroll request's offset: to a chosen category's top, or to bring
    // the keyboard's selection into view; each glides on a spring of its own.
    enum Glide { ToSection, ToSelection };
    Q_ENUM(Glide)

    explicit IslandEmojiPageModel(PickingEmojiService& picker, QObject* parent = nullptr);
    ~IslandEmojiPageModel() override;

    QString query() const;
    bool typing() const;
    bool refused() const;
    QString placeholder() const;
    bool showsClear() const;
    QString searchHelp() const;
    bool pickingTone() const { return pickingTone_; }
    QVariantList categoryButtons() const;
    QVariantList toneButtons() const;
    QString toneSample() const;
    QString toneTitle() const;
    bool loaded() const;
    bool noEmoji() const;
    KeyedListModel* rows() const { return rows_; }
    KeyedListModel* cellPlaces() const { return cellPlaces_; }
    // The top of row `row` in the grid, its headers and rows one after the other; the grid's
    // whole height for the row after the last.
    Q_INVOKABLE double rowTop(int row) const;
    int selectedIndex() const;
    QString pinnedTitle() const;
    bool pinnedClearable() const;
    QString footerEmoji() const;
    QString footerName() const;
    QString footerHint() const;

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void setGridWidth(double width);
    // The grid's content offset as the user scrolls.
    Q_INVOKABLE void scrolled(double offset);
    Q_INVOKABLE void showCategory(int key);
    Q_INVOKABLE void toggleTones();
    Q_INVOKABLE void chooseTone(int tone);
    Q_INVOKABLE void clearQuery();
    Q_INVOKABLE void requestTyping();
    Q_INVOKABLE void clearFrequentlyUsed();
    Q_INVOKABLE void hover(int index);
    Q_INVOKABLE void leave(int index);
    // A click on a cell, with the modifiers held now.
    Q_INVOKABLE void click(int index);
    // With Alt the emoji is copied, else with Shift it is typed and the page stays.
    void use(int index, bool shift, bool alt);

signals:
    void changed();
    // New rows, of other emoji (the catalogue, a search, a skin tone, the frequently used): the
    // grid starts again at the top.
    void rowsChanged();
    // The same sections cut into rows of another count of columns: the grid keeps its place.
    void rowsReflowed();
    void selectionChanged();
    void pinnedChanged();
    void footerChanged();
    // The grid is asked to glide its content to `offset`, as `glide` says.
    void scrollRequested(double offset, korvane::IslandEmojiPageModel::Glide glide);

private:
    // A row of the grid: a category's header, or `count` emoji of the picker's items from `first`.
    struct Row {
        std::optional<EmojiCategory> header;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    IslandEmojiGridGeometry geometry() const;
    void rebuildRows();
    QVariantMap rowAt(std::size_t row) const;
    void followScrollRequest();

    PickingEmojiService& picker_;
    KeyedListModel* rows_;
    KeyedListModel* cellPlaces_;
    std::vector<Row> cut_;
    // Each row's top, then the grid's height.
    std::vector<double> tops_;
    bool reflowing_ = false;
    bool pickingTone_ = false;
    double offset_ = 0;
    std::optional<int> hovered_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
