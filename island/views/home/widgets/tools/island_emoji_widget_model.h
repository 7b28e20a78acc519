#pragma once

// IslandEmojiWidgetModel: the Emoji widget on Home over the island's emoji picker: six emoji in
// two rows of three (island/home/widgets/tools/island_emoji_widget_picks.h) in the chosen skin tone, redrawn
// whenever the picker publishes its catalogue, sections or tone. As the widget appears the picker
// notes the application to type into and loads its catalogue once. A click types or copies the
// emoji with the keys held at the click; every use counts towards the frequently used ones. Main
// thread; the picker outlives it.

#include <QVariantList>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "tools/emoji/emoji.h"

namespace korvane {

class PickingEmojiService;

class IslandEmojiWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // One map per pick: text (in the skin tone), name (the untoned emoji's, or the emoji itself
    // while there is no catalogue).
    Q_PROPERTY(QVariantList emoji READ emoji NOTIFY picksChanged)
    Q_PROPERTY(QString help READ help CONSTANT)
    // Said in the grid's place while the catalogue is still being read; empty once it is.
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY picksChanged)

public:
    explicit IslandEmojiWidgetModel(PickingEmojiService& picker, QObject* parent = nullptr);
    ~IslandEmojiWidgetModel() override;

    QVariantList emoji() const;
    QString help() const;
    QString waitingText() const;

    // The widget appeared.
    Q_INVOKABLE void prepare();
    // A click on pick `index` with Shift or Alt held.
    Q_INVOKABLE void use(int index, bool shift, bool alt);

signals:
    void picksChanged();

private:
    void redraw();

    PickingEmojiService& picker_;
    std::vector<Emoji> picks_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
