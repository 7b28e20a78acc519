#include "tools/camera_mirror/camera_mirror_status_content.h"

#include "core/localized.h"

namespace korvane {
namespace {

constexpr double kSymbolHeight = 24;
constexpr double kSpacing = 7;
constexpr double kTextButtonPadding = 10;
constexpr double kIconButtonSize = 28;

}  // namespace

CameraMirrorStatusContent cameraMirrorStatusContent(CameraMirrorState state) {
    using Action = CameraMirrorStatusContent::Action;
    switch (state) {
        case CameraMirrorState::off:
        case CameraMirrorState::starting:
        case CameraMirrorState::live:
            return {};
        case CameraMirrorState::asking:
            return {"video.fill", localizable("CameraMirror", "Waiting for camera access…"),
                    std::nullopt, std::nullopt};
        case CameraMirrorState::paused:
            return {"pause.fill", std::nullopt, std::nullopt, std::nullopt};
        case CameraMirrorState::denied:
            return {"video.slash.fill", localizable("CameraMirror", "Korvane can't use the camera"),
                    localizable("CameraMirror", "Open Camera Settings\u2026"),
                    Action::openCameraSettings};
        case CameraMirrorState::noCamera:
            return {"video.slash", localizable("CameraMirror", "No camera connected"), std::nullopt,
                    std::nullopt};
        case CameraMirrorState::failed:
            return {"exclamationmark.triangle.fill",
                    localizable("CameraMirror", "The camera didn't start"),
                    localizable("CameraMirror", "Try Again"), Action::retry};
    }
    return {};
}

CameraMirrorStatusLayout cameraMirrorStatusLayout(const CameraMirrorStatusContent& content,
                                                  double roomHeight,
                                                  const CameraMirrorStatusMeasures& measures) {
    using Layout = CameraMirrorStatusLayout;
    double used = kSymbolHeight;
    if (content.message) {
        if (!measures.messageLines || *measures.messageLines > 3)
            return Layout::symbolOnly;
        used = measures.messageLineHeight * *measures.messageLines + kSpacing + kSymbolHeight;
    }
    if (!content.buttonTitle)
        return roomHeight >= used ? Layout::full : Layout::symbolOnly;
    if (measures.titleLines && *measures.titleLines <= 2 &&
        roomHeight >=
            used + kSpacing + measures.titleLineHeight * *measures.titleLines + kTextButtonPadding)
        return Layout::full;
    return roomHeight >= used + kSpacing + kIconButtonSize ? Layout::iconButton
                                                           : Layout::symbolOnly;
}

}  // namespace korvane
