#pragma once

// MarkupEditorModel: the markup editor's view model: the tool, colour and weight rows with the
// session's choices, the crop hint, Undo and Redo availability, and the bottom bar's Copy (which
// reads "Copied" for 1.5 seconds once the picture is on the clipboard), Save As and Done. A failed
// Copy or Save As is told in one notice, shown until dismissed or the next try. It owns the
// canvas's view model. Sharing is offered only where the desktop has a share sheet. Main thread.

#include <qqmlintegration.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <functional>

#include "capture/markup/markup_style.h"
#include "core/observable.h"
#include "core/result.h"

namespace korvane {

class MarkupCanvasModel;
class MarkupExport;
class MarkupSession;
enum class MarkupRenderFailure;

class MarkupEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++ over a markup session")
    Q_PROPERTY(korvane::MarkupCanvasModel* canvas READ canvas CONSTANT)
    // One map per tool: "title", "symbol", "help" (its tooltip), "selected".
    Q_PROPERTY(QVariantList tools READ tools NOTIFY changed)
    // One map per colour: "title", "color", "selected".
    Q_PROPERTY(QVariantList colors READ colors NOTIFY changed)
    // One map per weight: "title", "barHeight" (the sample bar's height), "selected".
    Q_PROPERTY(QVariantList weights READ weights NOTIFY changed)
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
    // closes it (Ctrl+W). The session and the export outlive the model.
    MarkupEditorModel(MarkupSession& session, MarkupExport& exporter, std::function<void()> done,
                      std::function<void()> closeWindow, QObject* parent = nullptr);
    ~MarkupEditorModel() override;

    MarkupCanvasModel* canvas() const { return canvas_; }
    QVariantList tools() const;
    QVariantList colors() const;
    QVariantList weights() const;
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
    std::function<void()> done_;
    MarkupCanvasModel* canvas_;
    Subscription sessionChanges_;
    Shown shown_;
    QTimer copiedTimer_;
    bool copied_ = false;
    QString exportError_;
};

}  // namespace korvane
