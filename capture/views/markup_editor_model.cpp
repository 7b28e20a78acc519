#include "capture/views/markup_editor_model.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <cctype>
#include <chrono>
#include <utility>

#include "capture/markup/markup_export.h"
#include "capture/markup/markup_session.h"
#include "capture/views/markup_canvas_model.h"
#include "core/scheduling/scheduler.h"

namespace korvane {

namespace markup_editor_model {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "Select (V)": the title and the tool's key upper-cased.
QString toolHelp(MarkupTool tool) {
    std::string key(shortcutKey(tool));
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text(title(tool)) + QStringLiteral(" (") + text(key) + QStringLiteral(")");
}

}  // namespace markup_editor_model

MarkupEditorModel::MarkupEditorModel(MarkupSession& session, MarkupExport& exporter,
                                     Scheduler& timers, std::function<void()> done,
                                     std::function<void()> closeWindow, QObject* parent)
    : QObject(parent),
      session_(session),
      export_(exporter),
      timers_(timers),
      done_(std::move(done)),
      canvas_(new MarkupCanvasModel(session, done_, std::move(closeWindow), this)) {
    shown_ = shownNow();
    // The session changes on every step of a drag, which changes nothing the bars show.
    sessionChanges_ = session_.changes().subscribe([this](std::uint64_t) {
        const Shown now = shownNow();
        if (now == shown_)
            return;
        shown_ = now;
        emit changed();
    });
}

MarkupEditorModel::~MarkupEditorModel() = default;

MarkupEditorModel::Shown MarkupEditorModel::shownNow() const {
    return {.tool = session_.tool(),
            .style = session_.style(),
            .selected = session_.selection().has_value(),
            .canUndo = canUndo(),
            .canRedo = canRedo()};
}

QList<MarkupToolRow> MarkupEditorModel::tools() const {
    QList<MarkupToolRow> list;
    for (const MarkupTool tool : kAllMarkupTools)
        list.append({markup_editor_model::text(title(tool)),
                     markup_editor_model::text(std::string(symbol(tool))),
                     markup_editor_model::toolHelp(tool), tool == session_.tool()});
    return list;
}

QList<MarkupColorRow> MarkupEditorModel::colors() const {
    QList<MarkupColorRow> list;
    for (const MarkupColor color : kAllMarkupColors) {
        const MarkupRgb rgb = components(color);
        list.append({markup_editor_model::text(title(color)),
                     QColor::fromRgbF(static_cast<float>(rgb.red), static_cast<float>(rgb.green),
                                      static_cast<float>(rgb.blue)),
                     color == session_.style().color});
    }
    return list;
}

QList<MarkupWeightRow> MarkupEditorModel::weights() const {
    QList<MarkupWeightRow> list;
    int position = 0;
    for (const MarkupWeight weight : kAllMarkupWeights) {
        // Thin 2, regular 3.5, bold 5 points high.
        list.append({markup_editor_model::text(title(weight)), (position + 1) * 1.5 + 0.5,
                     weight == session_.style().weight});
        ++position;
    }
    return list;
}

bool MarkupEditorModel::colorsDimmed() const {
    const MarkupTool tool = session_.tool();
    const bool colourless =
        tool == MarkupTool::select || tool == MarkupTool::redact || tool == MarkupTool::crop;
    return colourless && !session_.selection();
}

bool MarkupEditorModel::cropHintShown() const {
    return session_.tool() == MarkupTool::crop;
}
bool MarkupEditorModel::canUndo() const {
    return !session_.history().past.empty();
}
bool MarkupEditorModel::canRedo() const {
    return !session_.history().future.empty();
}
bool MarkupEditorModel::shareAvailable() const {
    return MarkupExport::canShare();
}

void MarkupEditorModel::selectTool(int index) {
    if (index >= 0 && index < static_cast<int>(kAllMarkupTools.size()))
        session_.setTool(kAllMarkupTools[static_cast<std::size_t>(index)]);
}

void MarkupEditorModel::selectColor(int index) {
    if (index < 0 || index >= static_cast<int>(kAllMarkupColors.size()))
        return;
    MarkupStyle style = session_.style();
    style.color = kAllMarkupColors[static_cast<std::size_t>(index)];
    session_.setStyle(style);
}

void MarkupEditorModel::selectWeight(int index) {
    if (index < 0 || index >= static_cast<int>(kAllMarkupWeights.size()))
        return;
    MarkupStyle style = session_.style();
    style.weight = kAllMarkupWeights[static_cast<std::size_t>(index)];
    session_.setStyle(style);
}

void MarkupEditorModel::undo() {
    session_.changeHistory(MarkupHistoryStep::undo);
}
void MarkupEditorModel::redo() {
    session_.changeHistory(MarkupHistoryStep::redo);
}

void MarkupEditorModel::copy() {
    // The answer comes later, when the picture is rendered; none once this editor is gone.
    export_.copy(session_, [self = QPointer(this)](Result<void, MarkupRenderFailure> copiedNow) {
        if (self)
            self->copyFinished(copiedNow);
    });
}

void MarkupEditorModel::copyFinished(const Result<void, MarkupRenderFailure>& copiedNow) {
    if (!copiedNow) {
        // Nothing reached the clipboard: say why rather than "Copied".
        copiedEnd_ = {};
        setCopied(false);
        setExportError(
            QCoreApplication::translate("MarkupEditorModel", "Couldn't copy the picture: %1")
                .arg(QString::fromStdString(failureText(copiedNow.error()))));
        return;
    }
    setExportError({});
    // "Copied" stands 1.5 seconds from the copy that showed it: one more copy meanwhile does not
    // keep it longer.
    if (copied_)
        return;
    setCopied(true);
    copiedEnd_ =
        timers_.after(std::chrono::milliseconds(kCopiedMilliseconds), [this] { setCopied(false); });
}

void MarkupEditorModel::saveAs() {
    setExportError({});
    export_.saveAs(session_, [self = QPointer(this)](MarkupSaveFailure failure) {
        if (!self)
            return;
        self->setExportError(
            QCoreApplication::translate("MarkupEditorModel", "Couldn't save “%1”: %2")
                .arg(QString::fromStdString(failure.destination.filename().string()),
                     QString::fromStdString(failure.reason)));
    });
}

void MarkupEditorModel::finish() {
    if (done_)
        done_();
}

void MarkupEditorModel::dismissExportError() {
    setExportError({});
}

void MarkupEditorModel::setCopied(bool copied) {
    if (copied_ == copied)
        return;
    copied_ = copied;
    emit copiedChanged();
}

void MarkupEditorModel::setExportError(QString text) {
    if (exportError_ == text)
        return;
    exportError_ = std::move(text);
    emit exportErrorChanged();
}

}  // namespace korvane
