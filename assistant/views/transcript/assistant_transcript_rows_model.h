#pragma once

// AssistantTranscriptRowsModel: the finished rows of the assistant panel's transcript as a list
// model, one row per utterance of the coordinator, identified by the utterance's id: a spoken
// line, a picture with its thumbnail, or a placeholder of a picture that is not at hand. Rows are
// read from the coordinator's list when QML asks for them, not copied; a change of the list is
// told as the rows inserted, removed or changed, so that the rows kept keep their delegates (and
// their hover). The live, unfinished text is not here: the pane model carries it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QImage>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/uuid.h"

namespace korvane {

struct AssistantUtterance;

class AssistantTranscriptRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the transcript pane's view model")

public:
    // What a row shows, as QML compares its kind (AssistantTranscriptRowsModel.Picture, ...):
    // a spoken line, a picture, or the placeholder of a picture that is not at hand.
    enum Kind { Line, Picture, Placeholder };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,  // a Kind
        RowIdRole,
        OwnSideRole,
        TextRole,
        TextColourRole,  // a PanelColour, as ThemeColourRoles.panelColour takes it
        BubbleFillRole,
        MinimumSpacerRole,
        AccessibilityLabelRole,
        AnswerLabelRole,
        CaptionRole,
        CaptionSymbolRole,
        ThumbnailRole,        // QImage
        ThumbnailAspectRole,  // height per width
        PlaceholderTitleRole,
        // The speaker's word ("YOU", "THEM") upper-cased, and the line's time of day in the
        // locale's short time style, for transcripts that label each line.
        SpeakerLabelRole,
        TimeRole,
    };

    // `utterances` and `loadingIDs` are the coordinator's values and outlive the model; call
    // utterancesChanged() and loadingChanged() after they change.
    AssistantTranscriptRowsModel(const std::vector<AssistantUtterance>& utterances,
                                 const std::set<Uuid>& loadingIDs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Tells the rows that came, went or changed since the last call; true when the last row is
    // not what it was (a line added, replaced, edited, or the last one removed).
    bool utterancesChanged();
    // Tells the placeholder rows of their titles again.
    void loadingChanged();

private:
    // What a row shows, to tell which rows changed without keeping their pictures.
    struct RowKey {
        Uuid id;
        std::size_t textHash = 0;
        std::optional<Uuid> pictureID;
        bool placeholder = false;
        bool operator==(const RowKey&) const = default;
    };
    static RowKey keyOf(const AssistantUtterance& utterance);
    QImage thumbnail(const AssistantUtterance& utterance) const;

    const std::vector<AssistantUtterance>& utterances_;
    const std::set<Uuid>& loadingIDs_;
    std::vector<RowKey> keys_;
    // Decoded previews by picture id, made when first drawn.
    mutable std::map<Uuid, QImage> thumbnails_;
};

}  // namespace korvane
