#include "island/views/camera_mirror/camera_mirror_view_model.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

#include "island/views/camera_mirror/camera_preview_item.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_geometry.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "tools/camera_mirror/camera_mirror_status_content.h"
#include "ui/text/view_sized_font.h"

namespace korvane {
namespace {

constexpr double kMirrorMessageSize = 11.5;
constexpr double kMirrorTitleSize = 11;
constexpr double kMirrorTextButtonSidePadding = 20;
// How far a press travels, in a straight line, before it drags the mirror.
constexpr double kMirrorDragDistance = 2;

QString mirrorText(const char* text) {
    return QCoreApplication::translate("CameraMirror", text);
}

// The status's texts as the view draws them: the program's font at the size in the views' units.
QFont mirrorStatusFont(double size) {
    QFont font = ui::viewSizedFont(QGuiApplication::font(), size);
    font.setWeight(QFont::DemiBold);
    return font;
}

// Scripts written without spaces wrap between any two characters: their words are never too wide.
bool mirrorBreaksAnywhere(const QString& word) {
    for (const uint scalar : word.toUcs4()) {
        if (scalar > 0x2FFF)
            return true;
    }
    return false;
}

// How many lines `text` takes at `width`; none when the width is none or a word is wider.
std::optional<int> mirrorLineCount(const QString& text, double size, double width) {
    if (width <= 0)
        return std::nullopt;
    const QFontMetricsF metrics(mirrorStatusFont(size));
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!mirrorBreaksAnywhere(word) && std::ceil(metrics.horizontalAdvance(word)) > width)
            return std::nullopt;
    }
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    const double line = std::ceil(metrics.lineSpacing());
    return std::max(1, static_cast<int>(std::round(bounds.height() / line)));
}

}  // namespace

CameraMirrorViewModel::CameraMirrorViewModel(CameraMirrorService& service, AppSettings& settings,
                                             CameraMirrorActions actions, QObject* parent)
    : QObject(parent),
      service_(service),
      settings_(settings),
      actions_(std::move(actions)),
      frames_(new CameraFrameSource(service.camera().frames(), this)) {
    const auto notify = [this](const auto&) { emit changed(); };
    subscriptions_.push_back(service_.state.subscribe(notify));
    subscriptions_.push_back(service_.selectedDeviceID.subscribe(notify));
    subscriptions_.push_back(service_.devices.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorShape.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorFlips.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorGuides.subscribe(notify));
}

CameraMirrorViewModel::~CameraMirrorViewModel() = default;

bool CameraMirrorViewModel::live() const {
    return service_.state.get() == CameraMirrorState::live;
}
bool CameraMirrorViewModel::circular() const {
    return settings_.cameraMirrorShape.get() == CameraMirrorShape::circle;
}
bool CameraMirrorViewModel::mirrored() const {
    return settings_.cameraMirrorFlips.get();
}
bool CameraMirrorViewModel::guides() const {
    return settings_.cameraMirrorGuides.get();
}
double CameraMirrorViewModel::cornerRadius() const {
    return cameraMirrorCornerRadius(settings_.cameraMirrorShape.get(), {width_, height_});
}
double CameraMirrorViewModel::controlsPadding() const {
    return cameraMirrorControlsPadding(settings_.cameraMirrorShape.get(), height_);
}
QRectF CameraMirrorViewModel::statusRoom() const {
    const Rect room = cameraMirrorStatusRoom(settings_.cameraMirrorShape.get(), {width_, height_});
    return {room.x, room.y, room.width, room.height};
}

bool CameraMirrorViewModel::spinner() const {
    return !live() && !cameraMirrorStatusContent(service_.state.get()).symbol;
}
QString CameraMirrorViewModel::statusSymbol() const {
    const auto symbol = cameraMirrorStatusContent(service_.state.get()).symbol;
    return symbol ? QString::fromStdString(*symbol) : QString();
}
QString CameraMirrorViewModel::statusMessage() const {
    const auto message = cameraMirrorStatusContent(service_.state.get()).message;
    return message ? mirrorText(message->c_str()) : QString();
}
QString CameraMirrorViewModel::statusButtonTitle() const {
    const auto title = cameraMirrorStatusContent(service_.state.get()).buttonTitle;
    return title ? mirrorText(title->c_str()) : QString();
}

QString CameraMirrorViewModel::statusButtonSymbol() const {
    const auto action = cameraMirrorStatusContent(service_.state.get()).action;
    if (!action)
        return {};
    return *action == CameraMirrorStatusContent::Action::retry ? QStringLiteral("arrow.clockwise")
                                                                : QStringLiteral("gearshape.fill");
}

QString CameraMirrorViewModel::statusLayout() const {
    const CameraMirrorStatusContent content = cameraMirrorStatusContent(service_.state.get());
    const QRectF room = statusRoom();
    CameraMirrorStatusMeasures measures;
    measures.messageLineHeight =
        std::ceil(QFontMetricsF(mirrorStatusFont(kMirrorMessageSize)).lineSpacing());
    measures.titleLineHeight =
        std::ceil(QFontMetricsF(mirrorStatusFont(kMirrorTitleSize)).lineSpacing());
    if (content.message)
        measures.messageLines = mirrorLineCount(statusMessage(), kMirrorMessageSize, room.width());
    if (content.buttonTitle)
        measures.titleLines = mirrorLineCount(statusButtonTitle(), kMirrorTitleSize,
                                              room.width() - kMirrorTextButtonSidePadding);
    switch (cameraMirrorStatusLayout(content, room.height(), measures)) {
        case CameraMirrorStatusLayout::full:
            return QStringLiteral("full");
        case CameraMirrorStatusLayout::iconButton:
            return QStringLiteral("iconButton");
        case CameraMirrorStatusLayout::symbolOnly:
            return QStringLiteral("symbolOnly");
    }
    return QStringLiteral("symbolOnly");
}

QString CameraMirrorViewModel::accessibleValue() const {
    if (!live())
        return {};
    const std::optional<CameraMirrorDevice> device = service_.selectedDevice();
    return device ? QString::fromStdString(device->name) : QString();
}

QObject* CameraMirrorViewModel::frames() const {
    return frames_;
}

void CameraMirrorViewModel::setSize(double width, double height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    emit changed();
}

void CameraMirrorViewModel::toggleOptions() {
    if (actions_.toggleOptions)
        actions_.toggleOptions();
}

void CameraMirrorViewModel::setOptionsOpen(bool open) {
    if (open == optionsOpen_)
        return;
    optionsOpen_ = open;
    emit changed();
}

void CameraMirrorViewModel::close() {
    if (actions_.close)
        actions_.close();
}

void CameraMirrorViewModel::performStatusAction() {
    using Action = CameraMirrorStatusContent::Action;
    const auto action = cameraMirrorStatusContent(service_.state.get()).action;
    if (!action)
        return;
    const auto& perform = *action == Action::retry ? actions_.retry : actions_.openCameraSettings;
    if (perform)
        perform();
}

void CameraMirrorViewModel::drag(double globalX, double globalY) {
    const QPointF now(globalX, globalY);
    if (!dragStart_) {
        if (!actions_.origin)
            return;
        dragStart_ = {now, actions_.origin()};
    }
    const auto& [mouse, origin] = *dragStart_;
    // Desktop pixels grow downward, the panel's points upward.
    if (actions_.moveTo)
        actions_.moveTo({origin.x + (now.x() - mouse.x()), origin.y - (now.y() - mouse.y())});
}

bool CameraMirrorViewModel::passesDragDistance(double dx, double dy) const {
    return std::hypot(dx, dy) >= kMirrorDragDistance;
}

void CameraMirrorViewModel::endDrag() {
    if (!dragStart_)
        return;
    dragStart_.reset();
    if (actions_.dragEnded)
        actions_.dragEnded();
}

void CameraMirrorViewModel::wheel(double angleDelta, double pixelDelta) {
    // A precise device (touchpad) scrolls in pixels, a wheel in notches of 120.
    const double step = pixelDelta != 0 ? pixelDelta / 200 : angleDelta / 120 / 20;
    if (step != 0)
        scaleBy(1 + step);
}

void CameraMirrorViewModel::scaleBy(double factor) {
    if (factor > 0 && std::isfinite(factor) && factor != 1 && actions_.scaleBy)
        actions_.scaleBy(factor);
}

CameraMirrorEdge CameraMirrorViewModel::edgeAt(double x, double y) const {
    return cameraMirrorEdgeAt(settings_.cameraMirrorShape.get(), {width_, height_}, {x, y});
}

bool CameraMirrorViewModel::isEdge(double x, double y) const {
    return edgeAt(x, y) != CameraMirrorEdge::none;
}

int CameraMirrorViewModel::edgeCursor(double x, double y) const {
    switch (edgeAt(x, y)) {
        case CameraMirrorEdge::left:
        case CameraMirrorEdge::right:
            return Qt::SizeHorCursor;
        case CameraMirrorEdge::top:
        case CameraMirrorEdge::bottom:
            return Qt::SizeVerCursor;
        case CameraMirrorEdge::topLeft:
        case CameraMirrorEdge::bottomRight:
            return Qt::SizeFDiagCursor;
        case CameraMirrorEdge::topRight:
        case CameraMirrorEdge::bottomLeft:
            return Qt::SizeBDiagCursor;
        case CameraMirrorEdge::none:
            break;
    }
    return Qt::ArrowCursor;
}

void CameraMirrorViewModel::beginResize(double x, double y, double globalX, double globalY) {
    const CameraMirrorEdge edge = edgeAt(x, y);
    if (edge == CameraMirrorEdge::none)
        resizeStart_.reset();
    else
        resizeStart_ = {edge, QPointF(globalX, globalY)};
}

void CameraMirrorViewModel::resize(double globalX, double globalY) {
    if (!resizeStart_ || !actions_.resizeBy)
        return;
    const auto& [edge, from] = *resizeStart_;
    // Desktop pixels grow downward, the panel's points upward.
    actions_.resizeBy(edge, {globalX - from.x(), -(globalY - from.y())});
}

void CameraMirrorViewModel::endResize() {
    if (!resizeStart_)
        return;
    resizeStart_.reset();
    if (actions_.resizeEnded)
        actions_.resizeEnded();
}

}  // namespace korvane

#include "moc_camera_mirror_view_model.cpp"
