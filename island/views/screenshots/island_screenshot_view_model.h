#pragma once

// IslandScreenshotViewModel: the island's screenshot button and the screenshots page's modes and
// timer rows as QML sees them, over the screenshot service's status and the island model. The
// button: its symbol or seconds left, its fill (`Fill`: clear, white or accent), help and
// accessibility value (island_screenshot_button.h), drawn again four times a second while a
// countdown runs; a click presses the screenshot tool (an area screenshot, or the countdown
// cancelled); a hold of 0.4 s moving at most 10 points opens the screenshots page in every status
// and swallows the click that ends it. It publishes the button's bounds (its anchor) and places
// the screenshot card beside it. The modes row captures its mode at once; the timer row captures
// the whole screen after its delay. Requests go through the island's actions; without a handler
// they do nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/layout/buttons/island_screenshot_button.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_pop_out_place.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;

class IslandScreenshotViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // The button's fill, as QML compares it (IslandScreenshotViewModel.Accent, ...).
    enum Fill { Clear, White, Accent };
    Q_ENUM(Fill)

private:
    // The button: its symbol (empty while the seconds show), the seconds left (empty: none), its
    // fill, busy and selected, help tag and accessibility value.
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY lookChanged)
    Q_PROPERTY(Fill fill READ fill NOTIFY lookChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY lookChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY lookChanged)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY lookChanged)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY lookChanged)
    // The button's bounds published (bumping the revision).
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY anchorChanged)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY anchorChanged)
    // The screenshot card's size.
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)
    // The modes row's tiles and the timer row's buttons (without symbols), IslandTileRows.
    Q_PROPERTY(QList<korvane::IslandTileRow> modeTiles READ modeTiles CONSTANT)
    Q_PROPERTY(QList<korvane::IslandTileRow> delayButtons READ delayButtons CONSTANT)

public:
    // The model and the actions (and, when given, the service) outlive the view model. Without a
    // service the button stays idle.
    IslandScreenshotViewModel(IslandModel& model, ScreenshotService* screenshots,
                              IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandScreenshotViewModel() override;

    const IslandScreenshotButtonLook& look() const { return look_; }
    QString buttonSymbol() const;
    QString buttonText() const;
    Fill fill() const;
    bool busy() const { return look_.busy; }
    bool selected() const { return look_.selected; }
    QString buttonHelp() const;
    QString buttonValue() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    double cardWidth() const;
    double cardHeight() const;
    QList<IslandTileRow> modeTiles() const;
    QList<IslandTileRow> delayButtons() const;

    // The button's bounds in the window's coordinates.
    Q_INVOKABLE void setAnchor(double x, double y, double width, double height);
    // Asks the button to publish its bounds again (the tools row may have moved it).
    Q_INVOKABLE void requestAnchor() { emit anchorRequested(); }
    // The pointer on the button: down and moving at a point of it, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // "More Options": opens the screenshots page.
    Q_INVOKABLE void showPage();
    // The screenshot card over an area `width` x `height` whose top-left stands at (originX,
    // originY) in the window; at (0, 0) without an anchor.
    Q_INVOKABLE korvane::IslandPopOutPlace placeCard(double originX, double originY, double width,
                                                     double height) const;
    // The tile at `index` of modeTiles: a screenshot in that mode, at once.
    Q_INVOKABLE void chooseMode(int index);
    // The button at `index` of delayButtons: the whole screen after that delay.
    Q_INVOKABLE void chooseDelay(int index);

signals:
    void lookChanged();
    void anchorChanged();
    void anchorRequested();

private:
    void follow();
    void redraw();
    void pressTool() const;
    ScreenshotService::Status status() const;

    IslandModel& model_;
    ScreenshotService* screenshots_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    IslandScreenshotButtonLook look_;
    bool countingDown_ = false;
    Subscription redrawTimer_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
