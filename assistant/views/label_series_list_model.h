#pragma once

// LabelSeriesListModel: the "Labels" section of the History settings pane as QML draws it: each
// mode's series (Assist, Meeting Notes, Chat; a mode without labels shows nothing) with its
// count, colour, and what is open on it (the rename field, the swatches, a meeting series' open
// action items), and the question before a label is deleted. The state and actions are
// LabelSeriesList's; this model only presents them and redraws on every change of the labels,
// the sessions or the picked colours. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

#include "assistant/label_series_list.h"
#include "assistant/saved_session_row_texts.h"
#include "core/observable.h"

namespace korvane {

class LabelSeriesListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History settings pane")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // [{title, series: [{mode, name, countText, colorIndex, color, recoloring, renaming,
    // showsDigestButton, digestSymbol, expanded, digest: {entries: [{heading, items}],
    // emptyText, readText}}]}], in mode order; only modes with labels.
    Q_PROPERTY(QVariantList modes READ modes NOTIFY changed)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY changed)
    Q_PROPERTY(QString renameError READ renameError NOTIFY changed)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY changed)

public:
    // `store` and `settings` outlive the model; `place` writes the digest's dates.
    LabelSeriesListModel(AssistantSessionStore& store, AppSettings& settings,
                         SessionTextPlace place, QObject* parent = nullptr);
    ~LabelSeriesListModel() override;

    bool isEmpty() const { return list_.isEmpty(); }
    QVariantList modes() const { return modes_; }
    QString renameText() const;
    void setRenameText(const QString& text);
    QString renameError() const;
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
    QVariantMap seriesItem(const LabelSeriesList::Series& series, std::int64_t count) const;
    QVariantMap digestItem(const LabelSeriesList::Series& series) const;

    AssistantSessionStore& store_;
    LabelSeriesList list_;
    SessionTextPlace place_;
    QVariantList modes_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
