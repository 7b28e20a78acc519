#pragma once

// IslandQuickControlsPageModel: the island's Quick Controls page as QML sees it
// (IslandQuickControlsPage): the six tiles in their two groups, the three setting buttons, the
// show-or-hide key cap and the Ask button; and, while a chooser is open (the island model's
// `quickList`), its header and entries. Every value is read again from the settings, the model
// managers' published states and the island model whenever one of them changes (`changed`); a
// click writes the settings at once, opens or closes a chooser, or asks the island to open a
// settings place or the ask bar. Main thread; everything it is given outlives it.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "dictation/model_download_state.h"
#include "island/views/quick_controls/island_quick_rows.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class IslandModel;

// What the page reads besides the settings and the island model.
struct IslandQuickControlsSources {
    // The speech models' download states (ModelManager::states).
    Observable<std::map<std::string, ModelDownloadState>>& speechStates;
    // The on-device polish models' states, updates and updates under way (PolishModelManager).
    Observable<std::map<std::string, ModelDownloadState>>& polishStates;
    Observable<std::set<std::string>>& polishUpdates;
    Observable<std::set<std::string>>& polishUpdating;
    // Whether the text engine of a choice id can run now; empty: none can.
    std::function<bool(std::string_view engineID)> engineReady;
};

class IslandQuickControlsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content")

    Q_PROPERTY(QString dictationTitle READ dictationTitle CONSTANT)
    Q_PROPERTY(QString selectedTextTitle READ selectedTextTitle CONSTANT)
    // The tiles of the groups Dictation and Selected Text, three each.
    Q_PROPERTY(QList<korvane::IslandQuickTileRow> dictationTiles READ dictationTiles NOTIFY changed)
    Q_PROPERTY(QList<korvane::IslandQuickTileRow> selectedTextTiles READ selectedTextTiles NOTIFY
                   changed)
    // Speech, Cleanup and Translation.
    Q_PROPERTY(QList<korvane::IslandQuickSettingRow> settingButtons READ settingButtons NOTIFY
                   changed)
    // The quick-panel shortcut's key cap and tooltip.
    Q_PROPERTY(QStringList showHideCaps READ showHideCaps NOTIFY changed)
    Q_PROPERTY(QString showHideSpoken READ showHideSpoken NOTIFY changed)
    Q_PROPERTY(QString showHideHelp READ showHideHelp NOTIFY changed)
    // The Ask button's tooltip and the ask bar shortcut's key cap.
    Q_PROPERTY(QString askHelp READ askHelp NOTIFY changed)
    Q_PROPERTY(QStringList askCaps READ askCaps NOTIFY changed)
    Q_PROPERTY(QString askSpoken READ askSpoken NOTIFY changed)
    // The open chooser: whether one is, its header (title, sub-line, symbol, colour), its column
    // count, whether its grid scrolls, and its entries.
    Q_PROPERTY(bool listOpen READ listOpen NOTIFY changed)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed)
    Q_PROPERTY(QString listDetail READ listDetail NOTIFY changed)
    Q_PROPERTY(QString listSymbol READ listSymbol NOTIFY changed)
    Q_PROPERTY(QColor listTint READ listTint NOTIFY changed)
    Q_PROPERTY(int listColumns READ listColumns NOTIFY changed)
    Q_PROPERTY(bool listScrolls READ listScrolls NOTIFY changed)
    Q_PROPERTY(QList<korvane::IslandQuickChoiceRow> choices READ choices NOTIFY changed)

public:
    IslandQuickControlsPageModel(IslandModel& model, AppSettings& settings,
                                 IslandQuickControlsSources sources, IslandActionsObject& actions,
                                 QObject* parent = nullptr);
    ~IslandQuickControlsPageModel() override;

    QString dictationTitle() const;
    QString selectedTextTitle() const;
    QList<IslandQuickTileRow> dictationTiles() const;
    QList<IslandQuickTileRow> selectedTextTiles() const;
    QList<IslandQuickSettingRow> settingButtons() const;
    QStringList showHideCaps() const;
    QString showHideSpoken() const;
    QString showHideHelp() const;
    QString askHelp() const;
    QStringList askCaps() const;
    QString askSpoken() const;
    bool listOpen() const;
    QString listTitle() const;
    QString listDetail() const;
    QString listSymbol() const;
    QColor listTint() const;
    int listColumns() const;
    bool listScrolls() const;
    QList<IslandQuickChoiceRow> choices() const;

    // A click on the tile of `control` (a QuickControl as a number).
    Q_INVOKABLE void press(int control);
    // Opens the chooser `picker` (a QuickPicker as a number), its order fixed by today's pins.
    Q_INVOKABLE void openList(int picker);
    Q_INVOKABLE void closeList();
    // A click on entry `index` of the open chooser.
    Q_INVOKABLE void choose(int index);
    // Pins the language `code` in every language chooser, or unpins it; the open list stays.
    Q_INVOKABLE void togglePin(const QString& code);
    // Opens the ask bar.
    Q_INVOKABLE void ask();

signals:
    void changed();

private:
    QList<IslandQuickTileRow> tilesOf(int first) const;

    IslandModel& model_;
    AppSettings& settings_;
    IslandQuickControlsSources sources_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
