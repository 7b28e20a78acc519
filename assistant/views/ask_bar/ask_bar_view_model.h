#pragma once

// AskBarViewModel: the ask bar's chat page as QML draws it: the draft (every edit clears the
// notice), the pictures as thumbnails with their ids, the notice, the busy and attaching states,
// whether the clipboard holds a picture, and the focus request; its actions send the question,
// attach the clipboard's picture or a capture of the bar's screen or the front window (each first
// asking whether a picture may be added), remove a picture and download the on-device model a
// failed answer needed. Texts reach QML as plain text.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"

namespace korvane {

class AskBar;

// A picture of the ask bar: its id and the label of its source.
struct AskBarAttachmentRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString id;
    QString label;

    bool operator==(const AskBarAttachmentRow&) const = default;
};

class AskBarViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the ask bar")
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY draftChanged)
    Q_PROPERTY(
        QList<korvane::AskBarAttachmentRow> attachments READ attachments NOTIFY attachmentsChanged)
    Q_PROPERTY(QString message READ message NOTIFY noticeChanged)
    // The notice offers to download the on-device model.
    Q_PROPERTY(bool offersModelDownload READ offersModelDownload NOTIFY noticeChanged)
    // The notice refuses a picture for the on-device model and offers the settings to pick one
    // that sees pictures.
    Q_PROPERTY(bool offersModelSettings READ offersModelSettings NOTIFY noticeChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY noticeChanged)
    Q_PROPERTY(bool isAttaching READ isAttaching NOTIFY attachingChanged)
    Q_PROPERTY(bool clipboardHasImage READ clipboardHasImage NOTIFY clipboardChanged)
    Q_PROPERTY(int focusRequest READ focusRequest NOTIFY focusRequested)

public:
    // What a capture button takes.
    enum class CaptureKind { Screen, FrontWindow };
    Q_ENUM(CaptureKind)

    // `bar` outlives the view model.
    explicit AskBarViewModel(AskBar& bar, QObject* parent = nullptr);

    QString draft() const;
    void setDraft(const QString& text);
    bool canSubmit() const;
    QList<AskBarAttachmentRow> attachments() const { return attachments_; }
    QString message() const;
    bool offersModelDownload() const;
    bool offersModelSettings() const;
    bool isBusy() const;
    bool isAttaching() const;
    bool clipboardHasImage() const;
    int focusRequest() const;

    // The preview of the picture at `index` of `attachments`; null past the end.
    Q_INVOKABLE QImage thumbnail(int index) const;
    Q_INVOKABLE void submit();
    Q_INVOKABLE void pasteImage();
    Q_INVOKABLE void captureScreen();
    Q_INVOKABLE void captureFrontWindow();
    Q_INVOKABLE void removeAttachment(const QString& id);
    // The capture buttons' help text and accessibility label, by what they take.
    Q_INVOKABLE QString captureHelp(korvane::AskBarViewModel::CaptureKind kind) const;
    Q_INVOKABLE QString captureLabel(korvane::AskBarViewModel::CaptureKind kind) const;
    Q_INVOKABLE void downloadOnDeviceModel();
    Q_INVOKABLE void openChatModelSettings();

signals:
    void draftChanged();
    void attachmentsChanged();
    void noticeChanged();
    void attachingChanged();
    void clipboardChanged();
    void focusRequested();

private:
    void readAttachments();

    AskBar& bar_;
    QList<AskBarAttachmentRow> attachments_;
    std::vector<QImage> thumbnails_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
