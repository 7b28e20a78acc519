#pragma once

// IslandEmojiPageModel: what the island's Emoji page (IslandEmojiPage) shows of the emoji picker
// and what its controls do: the search field in its three keyboard states, the category bar or
// the skin-tone menu, the grid's rows (a header row above each category, rows of cells) with the
// keyboard's selection, the header pinned at the top, and the footer naming the emoji under the
// pointer or else the selected one. It tells the picker how many columns fit and which section is
// at the top as the grid scrolls, and turns the picker's scroll requests into offsets.
//
// Main thread. The picker outlives the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "core/observable.h"

namespace korvane {

class PickingEmojiService;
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
    // map per row (header, title, clearable, height, cells: maps of index, text, name).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool noEmoji READ noEmoji NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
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
    QVariantList rows() const { return rows_; }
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
    void rowsChanged();
    void selectionChanged();
    void pinnedChanged();
    void footerChanged();
    // The grid is asked to glide its content to `offset`, as `glide` says.
    void scrollRequested(double offset, korvane::IslandEmojiPageModel::Glide glide);

private:
    IslandEmojiGridGeometry geometry() const;
    void rebuildRows();
    void followScrollRequest();

    PickingEmojiService& picker_;
    QVariantList rows_;
    bool pickingTone_ = false;
    double offset_ = 0;
    std::optional<int> hovered_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
