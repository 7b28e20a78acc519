#include "assistant/views/ask_bar/ask_bar_view_model.h"

#include <QByteArray>
#include <QImage>

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/island_chat/island_chat_composer_texts.h"
#include "ui/text/qt_string.h"

namespace korvane {

namespace {

using ui::qtString;

}  // namespace

AskBarViewModel::AskBarViewModel(AskBar& bar, QObject* parent) : QObject(parent), bar_(bar) {
    readAttachments();
    watches_.push_back(bar_.draft.subscribe([this](const std::string&) { emit draftChanged(); }));
    watches_.push_back(bar_.attachments.subscribe([this](const auto&) {
        readAttachments();
        emit attachmentsChanged();
        // The send button also follows the pictures.
        emit draftChanged();
    }));
    watches_.push_back(bar_.message.subscribe([this](const auto&) { emit noticeChanged(); }));
    watches_.push_back(bar_.isBusy.subscribe([this](bool) { emit noticeChanged(); }));
    watches_.push_back(bar_.offersModelDownload.subscribe([this](bool) { emit noticeChanged(); }));
    watches_.push_back(bar_.isAttaching.subscribe([this](bool) { emit attachingChanged(); }));
    watches_.push_back(bar_.clipboardHasImage.subscribe([this](bool) { emit clipboardChanged(); }));
    watches_.push_back(bar_.focusRequest.subscribe([this](int) { emit focusRequested(); }));
}

QString AskBarViewModel::draft() const {
    return qtString(bar_.draft.get());
}

void AskBarViewModel::setDraft(const QString& text) {
    const std::string edited = text.toStdString();
    if (edited == bar_.draft.get())
        return;
    bar_.draft.set(edited);
    bar_.clearNotice();
}

bool AskBarViewModel::canSubmit() const {
    return bar_.canSubmit();
}

QString AskBarViewModel::message() const {
    return bar_.message.get() ? qtString(*bar_.message.get()) : QString();
}

bool AskBarViewModel::offersModelDownload() const {
    return bar_.offersModelDownload.get();
}

bool AskBarViewModel::offersModelSettings() const {
    return bar_.offersModelSettings();
}

void AskBarViewModel::openChatModelSettings() {
    bar_.openChatModelSettings();
}

void AskBarViewModel::downloadOnDeviceModel() {
    bar_.downloadOnDeviceModel();
}

bool AskBarViewModel::isBusy() const {
    return bar_.isBusy.get();
}

bool AskBarViewModel::isAttaching() const {
    return bar_.isAttaching.get();
}

bool AskBarViewModel::clipboardHasImage() const {
    return bar_.clipboardHasImage.get();
}

int AskBarViewModel::focusRequest() const {
    return bar_.focusRequest.get();
}

void AskBarViewModel::submit() {
    bar_.submit();
}

void AskBarViewModel::pasteImage() {
    if (bar_.canAttachImage())
        bar_.attach(bar_.clipboardImage());
}

void AskBarViewModel::captureScreen() {
    const std::optional<platform::ScreenRect> screen = bar_.panelScreen();
    if (!bar_.canAttachImage())
        return;
    bar_.attach(bar_.captureScreen(screen ? ScreenshotTarget::screen(*screen)
                                          : ScreenshotTarget::frontWindow()));
}

void AskBarViewModel::captureFrontWindow() {
    if (bar_.canAttachImage())
        bar_.attach(bar_.captureScreen(ScreenshotTarget::frontWindow()));
}

namespace {

ScreenshotTargetKind askBarCaptureKind(AskBarViewModel::CaptureKind kind) {
    return kind == AskBarViewModel::CaptureKind::FrontWindow ? ScreenshotTargetKind::frontWindow
                                                             : ScreenshotTargetKind::screen;
}

}  // namespace

QString AskBarViewModel::captureHelp(CaptureKind kind) const {
    return QString::fromStdString(islandChatCaptureHelp(askBarCaptureKind(kind)));
}

QString AskBarViewModel::captureLabel(CaptureKind kind) const {
    return QString::fromStdString(islandChatCaptureLabel(askBarCaptureKind(kind)));
}

void AskBarViewModel::removeAttachment(const QString& id) {
    if (const std::optional<Uuid> uuid = Uuid::parse(id.toStdString()))
        bar_.removeAttachment(*uuid);
}

QImage AskBarViewModel::thumbnail(int index) const {
    return index >= 0 && index < static_cast<int>(thumbnails_.size()) ? thumbnails_[index]
                                                                      : QImage();
}

void AskBarViewModel::readAttachments() {
    attachments_.clear();
    thumbnails_.clear();
    for (const AssistantScreenshot& picture : bar_.attachments.get()) {
        attachments_.append({.id = qtString(picture.id.toString()),
                             .label = qtString(AssistantScreenshot::label(picture.source))});
        thumbnails_.push_back(
            QImage::fromData(QByteArray::fromStdString(picture.thumbnail.png), "png"));
    }
}

}  // namespace korvane

#include "moc_ask_bar_view_model.cpp"
