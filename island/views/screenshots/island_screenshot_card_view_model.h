#pragma once

// IslandScreenshotCardViewModel: the island's screenshot card, screenshot peek, result card and
// countdown strip as QML sees them, over the screenshot service, the island model and the
// island's actions. Which layout the result card takes for the service's preview (the picture,
// the copied text, or a message for a failure or no text found) and what it shows
// (island_screenshot_card.h): the size line, the "Copied" and folder lines, the round buttons,
// the copied text, the message with its capsule; the peek's checkmark; the strip's seconds left,
// drawn again four times a second; the island's toast. It reads the record's saved file and the
// pasteboard each time the look is worked out, which is whenever the service publishes a change
// and after each request the card sends. The shelf pictures the thumbnails draw come from the
// service's caches, decoded once here; loading them asks the service, whose answer redraws the
// thumbnails (picturesChanged). The controls go through the island's screenshot actions. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "capture/screenshots/screenshot_service.h"
#include "core/geometry.h"
#include "core/observable.h"
#include "island/layout/cards/island_screenshot_card.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/drag/island_drag_offer.h"

namespace korvane {

class IslandActionsObject;
class IslandModel;

class IslandScreenshotCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // The result card's layout, as QML compares it (IslandScreenshotCardViewModel.Picture, ...);
    // NoLayout without a preview.
    enum Layout { NoLayout, Picture, Text, Message };
    Q_ENUM(Layout)

private:
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY lookChanged)
    Q_PROPERTY(Layout layout READ layout NOTIFY lookChanged)
    // The picture layout: the record's id, size line, status lines and the two rows of round
    // buttons (IslandRoundButtonRows).
    Q_PROPERTY(QString recordId READ recordId NOTIFY lookChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY lookChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY lookChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY lookChanged)
    Q_PROPERTY(QString folderHelp READ folderHelp NOTIFY lookChanged)
    Q_PROPERTY(QList<korvane::IslandRoundButtonRow> firstRow READ firstRow NOTIFY lookChanged)
    Q_PROPERTY(QList<korvane::IslandRoundButtonRow> secondRow READ secondRow NOTIFY lookChanged)
    Q_PROPERTY(QString thumbnailHelp READ thumbnailHelp CONSTANT)
    // The text layout's copied text.
    Q_PROPERTY(QString copiedText READ copiedText NOTIFY lookChanged)
    // The message layout.
    Q_PROPERTY(QString messageSymbol READ messageSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle NOTIFY lookChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY lookChanged)
    Q_PROPERTY(QString capsuleTitle READ capsuleTitle NOTIFY lookChanged)
    Q_PROPERTY(QString capsuleSymbol READ capsuleSymbol NOTIFY lookChanged)
    // The peek's checkmark: shown for a picture.
    Q_PROPERTY(bool checkmarkShown READ checkmarkShown NOTIFY lookChanged)
    // The countdown strip.
    Q_PROPERTY(bool stripShown READ stripShown NOTIFY stripChanged)
    Q_PROPERTY(QString stripText READ stripText NOTIFY stripChanged)
    // The island's toast; empty: none.
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
    // The result card in the peek.
    // The view says while the result card pops out over the open island: the island then holds
    // Escape and the menu keys for it (IslandModel::isScreenshotCardOpen), and Escape dismisses
    // the preview.
    Q_PROPERTY(bool cardShown READ cardShown WRITE setCardShown NOTIFY cardShownChanged)
    Q_PROPERTY(double peekResultWidth READ peekResultWidth CONSTANT)
    Q_PROPERTY(double peekResultHeight READ peekResultHeight CONSTANT)

public:
    // The model and the actions (and, when given, the service) outlive the view model. Without a
    // service nothing shows.
    IslandScreenshotCardViewModel(IslandModel& model, ScreenshotService* screenshots,
                                  IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandScreenshotCardViewModel() override;

    bool hasPreview() const { return preview_.has_value(); }
    Layout layout() const;
    QString recordId() const;
    QString sizeText() const;
    bool copied() const { return picture_.copied; }
    QString folderName() const;
    QString folderHelp() const;
    QList<IslandRoundButtonRow> firstRow() const;
    QList<IslandRoundButtonRow> secondRow() const;
    QString thumbnailHelp() const;
    QString copiedText() const;
    QString messageSymbol() const;
    QString messageTitle() const;
    QString messageText() const;
    QString capsuleTitle() const;
    QString capsuleSymbol() const;
    bool checkmarkShown() const;
    bool stripShown() const { return strip_.has_value(); }
    QString stripText() const;
    QString toast() const;
    bool cardShown() const { return cardShown_; }
    void setCardShown(bool shown);
    double peekResultWidth() const { return kIslandScreenshotPeekResultSize.width; }
    double peekResultHeight() const { return kIslandScreenshotPeekResultSize.height; }

    const IslandScreenshotPictureLook& pictureLook() const { return picture_; }

    // From now on shows the shelf record `id` as the picture preview (the shelf detail's result
    // card), in place of the service's preview; none, or an id the shelf no longer holds: no
    // preview.
    void showRecord(std::optional<Uuid> id);

    // The round button at `index` of the first (`row` 0) or second row: its use of the record.
    Q_INVOKABLE void useButton(int row, int index);
    // A click on the picture: Markup.
    Q_INVOKABLE void markup();
    // The close buttons of a card whose host gave no close of its own, and a click beside the
    // card.
    Q_INVOKABLE void dismiss();
    // The message layout's capsule: Try Again (an area or a text screenshot at once) or the
    // privacy settings.
    Q_INVOKABLE void runCapsule();
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(bool accepted);
    // The drag of the shelf picture `id` pressed at (x, y): its file, asked as the drag starts,
    // showing its cached thumbnail.
    Q_INVOKABLE korvane::IslandDragOffer thumbnailOffer(const QString& id, double x,
                                                        double y) const;
    // The strip's and the peek's camera symbol and the peek's checkmark in a strip that tall.
    Q_INVOKABLE double stripSymbolSize(double height) const;
    Q_INVOKABLE double checkmarkSize(double height) const;

    // The shelf record `id` (the preview's when the service no longer has it); none when unknown.
    std::optional<ScreenshotRecord> recordOf(const QString& id) const;
    // The picture to draw for `record` at `drawn` in a box `box` large on a display of `scale`:
    // the cached card of that size, else the cached thumbnail (centre-cropped to the box when it
    // `fills`), else a null image. Asks the service for whichever is missing (a card only for a
    // box of at least 1 x 1), once for each record revision and size; a picture that arrives
    // comes as picturesChanged.
    QImage pictureFor(const ScreenshotRecord& record, Size box, double scale, bool fills);

signals:
    void lookChanged();
    void stripChanged();
    void toastChanged();
    void picturesChanged();
    void cardShownChanged();

private:
    void refresh();
    void followStrip();
    void redrawStrip();
    void send(ScreenshotUse use);
    void pictureArrived();
    QImage decoded(const std::string& key, const std::optional<platform::EncodedPicture>& picture);

    IslandModel& model_;
    ScreenshotService* screenshots_;
    IslandActionsObject& actions_;
    std::optional<ScreenshotPreview> preview_;
    // Set by showRecord: the shelf record shown, not the service's preview.
    bool showsRecord_ = false;
    std::optional<Uuid> shownRecord_;
    IslandScreenshotLayout layout_ = IslandScreenshotLayout::message;
    std::optional<ScreenshotRecord> record_;
    IslandScreenshotPictureLook picture_;
    std::optional<IslandScreenshotMessageLook> message_;
    std::optional<ScreenshotStripState> strip_;
    QString stripText_;
    Subscription stripTimer_;
    // The pictures decoded from the service's caches, by card key or thumbnail id and revision.
    std::unordered_map<std::string, QImage> decoded_;
    // The loads asked of the service and not answered yet, and those it answered with nothing
    // (a new revision makes a new key).
    std::unordered_set<std::string> asked_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Subscription> watches_;
    bool cardShown_ = false;
    Subscription cardClosings_;
};

}  // namespace korvane
