#pragma once

// MarkupEditorModel: the markup editor's view model: the tool, colour and weight rows with the
// session's choices, the crop hint, Undo and Redo availability, and the bottom bar's Copy (which
// reads "Copied" for 1.5 seconds once the picture is on the clipboard), Save As and Done. A failed
// Copy or Save As is told in one notice, shown until dismissed or the next try. It owns the
// canvas's view model. Sharing is offered only where the desktop has a share sheet. Main thread.

#include <qqmlintegration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "capture/markup/markup_style.h"
#include "core/observable.h"
#include "core/result.h"

namespace korvane {

class MarkupCanvasModel;
class MarkupExport;
class MarkupSession;
class Scheduler;
enum class MarkupRenderFailure;

// A tool of the editor's tool row: its title, symbol, tooltip and whether it is the one in use.
struct MarkupToolRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    QString symbol;
    QString help;
    bool selected = false;

    bool operator==(const MarkupToolRow&) const = default;
};

// A colour of the editor's colour row: its title, the colour and whether it is the one in use.
struct MarkupColorRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    QColor color;
    bool selected = false;

    bool operator==(const MarkupColorRow&) const = default;
};

// A weight of the editor's weight row: its title, the sample bar's height and whether it is the
// one in use.
struct MarkupWeightRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double barHeight MEMBER barHeight)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    double barHeight = 0;
    bool selected = false;

    bool operator==(const MarkupWeightRow&) const = default;
};

class MarkupEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ over a markup session")
    Q_PROPERTY(korvane::MarkupCanvasModel* canvas READ canvas CONSTANT)
    Q_PROPERTY(QList<korvane::MarkupToolRow> tools READ tools NOTIFY changed)
    Q_PROPERTY(QList<korvane::MarkupColorRow> colors READ colors NOTIFY changed)
    Q_PROPERTY(QList<korvane::MarkupWeightRow> weights READ weights NOTIFY changed)
    Q_PROPERTY(bool colorsDimmed READ colorsDimmed NOTIFY changed)
    Q_PROPERTY(bool cropHintShown READ cropHintShown NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(bool shareAvailable READ shareAvailable CONSTANT)
    // Why the last Copy or Save As failed; empty when it did not.
    Q_PROPERTY(QString exportError READ exportError NOTIFY exportErrorChanged)

public:
    static constexpr int kCopiedMilliseconds = 1500;

    // `done` ends the editor keeping its changes (Done, or Return on the canvas); `closeWindow`
    // closes it (Ctrl+W). The session, the export and `timers` (the main queue, on which
    // "Copied" ends) outlive the model.
    MarkupEditorModel(MarkupSession& session, MarkupExport& exporter, Scheduler& timers,
                      std::function<void()> done, std::function<void()> closeWindow,
                      QObject* parent = nullptr);
    ~MarkupEditorModel() override;

    MarkupCanvasModel* canvas() const { return canvas_; }
    QList<MarkupToolRow> tools() const;
    QList<MarkupColorRow> colors() const;
    QList<MarkupWeightRow> weights() const;
    bool colorsDimmed() const;
    bool cropHintShown() const;
    bool canUndo() const;
    bool canRedo() const;
    bool copied() const { return copied_; }
    bool shareAvailable() const;
    QString exportError() const { return exportError_; }

    Q_INVOKABLE void selectTool(int index);
    Q_INVOKABLE void selectColor(int index);
    Q_INVOKABLE void selectWeight(int index);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void saveAs();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void dismissExportError();

signals:
    void changed();
    void copiedChanged();
    void exportErrorChanged();

private:
    // What the bars show of the session; `changed` is emitted only when it differs.
    struct Shown {
        MarkupTool tool{};
        MarkupStyle style{};
        bool selected = false;
        bool canUndo = false;
        bool canRedo = false;

        bool operator==(const Shown&) const = default;
    };
    Shown shownNow() const;

    void copyFinished(const Result<void, MarkupRenderFailure>& copied);
    void setCopied(bool copied);
    void setExportError(QString text);

    MarkupSession& session_;
    MarkupExport& export_;
    Scheduler& timers_;
    std::function<void()> done_;
    MarkupCanvasModel* canvas_;
    Subscription sessionChanges_;
    Shown shown_;
    // Ends "Copied".
    Subscription copiedEnd_;
    bool copied_ = false;
    QString exportError_;
};

}  // namespace korvane
