#pragma once

// LabelSeriesListModel: the "Labels" section of the History settings pane as QML draws it: each
// mode's series (Assist, Meeting Notes, Chat; a mode without labels shows nothing) with its
// count, colour, and what is open on it (the rename field, the swatches, a meeting series' open
// action items), and the question before a label is deleted. The state and actions are
// LabelSeriesList's; this model only presents them and redraws on every change of the labels,
// the sessions or the picked colours. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "assistant/history/label_series_list.h"
#include "assistant/history/saved_session_row_texts.h"
#include "core/observable.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

class KeyedListModel;

// A meeting of a series' digest: its session's id, its heading (date and title) and its open
// action items, each with its bullet.
struct LabelDigestEntryRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString heading MEMBER heading)
    Q_PROPERTY(QStringList items MEMBER items)

public:
    QString id{};
    QString heading{};
    QStringList items{};

    bool operator==(const LabelDigestEntryRow&) const = default;
};

// A meeting series' open action items: its meetings, the text shown when there are none, and the
// note on meetings it could not read ("" when it read them all).
struct LabelDigestRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QList<korvane::LabelDigestEntryRow> entries MEMBER entries)
    Q_PROPERTY(QString emptyText MEMBER emptyText)
    Q_PROPERTY(QString readText MEMBER readText)

public:
    QList<LabelDigestEntryRow> entries{};
    QString emptyText{};
    QString readText{};

    bool operator==(const LabelDigestRow&) const = default;
};

// A series: its mode's raw name, its name, its count, its colour (palette index and colour), what
// is open on it (the swatches, the rename field, the digest), whether it offers the digest and
// the digest button's symbol, and its digest while that is open.
struct LabelSeriesRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(int colorIndex MEMBER colorIndex)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool recoloring MEMBER recoloring)
    Q_PROPERTY(bool renaming MEMBER renaming)
    Q_PROPERTY(bool showsDigestButton MEMBER showsDigestButton)
    Q_PROPERTY(QString digestSymbol MEMBER digestSymbol)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(korvane::LabelDigestRow digest MEMBER digest)

public:
    QString mode{};
    QString name{};
    QString countText{};
    int colorIndex = 0;
    QColor color{};
    bool recoloring = false;
    bool renaming = false;
    bool showsDigestButton = false;
    QString digestSymbol{};
    bool expanded = false;
    LabelDigestRow digest{};

    bool operator==(const LabelSeriesRow&) const = default;
};

// A mode with labels: its title and its series.
struct LabelModeRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QList<korvane::LabelSeriesRow> series MEMBER series)

public:
    QString title{};
    QList<LabelSeriesRow> series{};

    bool operator==(const LabelModeRow&) const = default;
};

class LabelSeriesListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History settings pane")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // In mode order; only modes with labels. Each row of the model: its mode's raw name (`mode`,
    // the key), its `title` and its `series`, a model of its series rows (a LabelSeriesRow's
    // fields by name, named by the series' name) kept for the mode, so that a series keeps its
    // delegate while it stays and what opens under it moves.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* modeModel READ modeModel CONSTANT)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY changed)
    Q_PROPERTY(QString renameError READ renameError NOTIFY changed)
    // The most a label's name field holds: what a label keeps.
    Q_PROPERTY(int labelBound READ labelBound CONSTANT)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY changed)

public:
    // `store` and `settings` outlive the model; `place` writes the digest's dates.
    LabelSeriesListModel(AssistantSessionStore& store, AppSettings& settings,
                         SessionTextPlace place, QObject* parent = nullptr);
    ~LabelSeriesListModel() override;

    bool isEmpty() const { return list_.isEmpty(); }
    QList<LabelModeRow> modes() const { return modes_; }
    KeyedListModel* modeModel() const { return modeModel_; }
    QString renameText() const;
    void setRenameText(const QString& text);
    QString renameError() const;
    int labelBound() const { return kLongestAssistantLabel; }
    bool confirmingDelete() const { return list_.confirmingDelete().has_value(); }
    const LabelSeriesList& list() const { return list_; }

    // `mode` is the mode's raw name ("meetingNotes"); an unknown one does nothing.
    Q_INVOKABLE void toggleRecolor(const QString& mode, const QString& name);
    Q_INVOKABLE void toggleDigest(const QString& mode, const QString& name);
    Q_INVOKABLE void beginRename(const QString& mode, const QString& name);
    Q_INVOKABLE void commitRename();
    Q_INVOKABLE void cancelRename();
    Q_INVOKABLE void askDelete(const QString& mode, const QString& name);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void dismissDelete();
    Q_INVOKABLE void chooseColor(const QString& mode, const QString& name, int index);

signals:
    void changed();

private:
    template <class Action>
    void onSeries(const QString& mode, const QString& name, Action action);
    void rebuild();
    LabelSeriesRow seriesItem(const LabelSeriesList::Series& series, std::int64_t count) const;
    LabelDigestRow digestItem(const LabelSeriesList::Series& series) const;

    AssistantSessionStore& store_;
    LabelSeriesList list_;
    SessionTextPlace place_;
    QList<LabelModeRow> modes_;
    KeyedListModel* modeModel_;
    std::map<AssistantMode, KeyedListModel*> seriesModels_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
