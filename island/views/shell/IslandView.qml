// The island's root view: the black island hanging from the edge of the display (the top edge at
// the ridud, or the bottom edge), sized and outlined for the presentation on show, with the
// presentation's content inside: nothing while hidden, the compact strip, one peek, the open
// island's content with the meeting prompt row and the assistant's menu, or the dropped notice. Over a peek or the open
// island it shows the inline notice on the side away from the edge; the island casts its shadow
// while it peeks or is open. The frame and the outline move with the spring of the model's
// change; contents come in scaled up from the edge and fade out as they leave. With reduced
// motion everything changes at once. The window around the island stays transparent (where no
// compositor blends it, the window is clipped to the island's outline as it moves); the view
// hosts the island's floating layer, whose collector hands the layer the page's bounds and the
// outlines floating over it. Parts whose views are not built show their stand-ins.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls as Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    required property IslandViewModel viewModel
    readonly property bool still: IslandAccessibility.reduceMotion
    readonly property bool atTop: viewModel.attachedAtTop
    // Changes move once the view is on screen; what it shows when it is made stands at once.
    property bool moving: false

    width: viewModel.windowWidth
    height: viewModel.windowHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Island")

    Timer {
        running: true
        interval: 0
        onTriggered: root.moving = true
    }
    // Its short texts stop following the island's moves.
    Component.onCompleted: IslandTextViewport.release(root)

    HoverHandler {
        id: pointerOver
    }

    // A presentation's content: it comes in scaled up from 0.96 at the edge and faded in, after a
    // moment, on the insertion spring, and fades out as it goes.
    component EdgeSlot: Item {
        id: slot

        property bool shown: false

        visible: opacity > 0
        enabled: slot.shown
        opacity: 0
        scale: root.still ? 1 : 0.96
        transformOrigin: root.atTop ? Item.Top : Item.Bottom

        states: State {
            name: "shown"
            when: slot.shown

            PropertyChanges {
                target: slot
                opacity: 1
                scale: 1
            }
        }
        transitions: [
            Transition {
                to: "shown"
                enabled: root.moving && !root.still

                SequentialAnimation {
                    PauseAnimation {
                        duration: ThemeMotion.islandComeInDelay
                    }
                    NumberAnimation {
                        properties: "opacity,scale"
                        duration: root.viewModel.motion.insertionDuration
                        easing: root.viewModel.motion.insertionEasing
                    }
                }
            },
            Transition {
                from: "shown"
                enabled: root.moving && !root.still

                SequentialAnimation {
                    NumberAnimation {
                        property: "opacity"
                        duration: ThemeMotion.islandLeaveFade
                        easing.type: Easing.InQuad
                    }
                    PropertyAction {
                        property: "scale"
                    }
                }
            }
        ]
    }

    // The view of another part where it is built (handed the root's view model), else its
    // stand-in.
    component ViewSlot: Item {
        id: viewSlot

        property url source
        property string symbol
        property string text
        property bool card: false
        property bool leading: false
        // The stand-in keeps clear of this much at the top and the bottom; a slot with a stand-in
        // of its own draws none.
        property real standInTop: 0
        property real standInBottom: 0
        property bool drawsStandIn: true
        readonly property bool built: String(source) !== ""

        Loader {
            id: view

            anchors.fill: parent
            active: viewSlot.built && viewSlot.visible
            source: viewSlot.source
        }

        Binding {
            target: view.item
            property: "viewModel"
            value: root.viewModel
            when: view.status === Loader.Ready
        }

        IslandStandIn {
            anchors.fill: parent
            anchors.topMargin: viewSlot.standInTop
            anchors.bottomMargin: viewSlot.standInBottom
            visible: !viewSlot.built && viewSlot.drawsStandIn
            symbol: viewSlot.symbol
            text: viewSlot.text
            card: viewSlot.card
            leading: viewSlot.leading
        }
    }

    component FrameMotion: NumberAnimation {
        duration: root.viewModel.motion.frameDuration
        easing: root.viewModel.motion.frameEasing
    }

    Item {
        id: frame

        property real bodyWidth: root.viewModel.islandWidth
        property real bodyHeight: root.viewModel.islandHeight
        property real ear: root.viewModel.ear
        property real attachedRadius: root.viewModel.attachedRadius
        property real freeRadius: root.viewModel.freeRadius

        // The outline's box, the body and its ears, centred in the window. The frame itself spans
        // the window and stands still as the island changes size: each item that moves has the
        // software renderer walk everything it holds again, so only the shapes and the body move.
        readonly property real outlineWidth: bodyWidth + 2 * ear
        readonly property real outlineLeft: (root.width - outlineWidth) / 2

        width: root.width
        height: bodyHeight
        y: root.atTop ? 0 : root.height - root.viewModel.windowEdgeInset - height

        Behavior on bodyWidth {
            enabled: !root.still
            FrameMotion {}
        }
        Behavior on bodyHeight {
            enabled: !root.still
            FrameMotion {}
        }
        Behavior on ear {
            enabled: !root.still
            FrameMotion {}
        }
        Behavior on attachedRadius {
            enabled: !root.still
            FrameMotion {}
        }
        Behavior on freeRadius {
            enabled: !root.still
            FrameMotion {}
        }

        SoftShadow {
            x: frame.outlineLeft + frame.ear - margin
            y: -margin + ThemeMetrics.islandShadowY
            shapeWidth: frame.bodyWidth
            shapeHeight: frame.bodyHeight
            cornerRadius: frame.freeRadius
            radius: ThemeMetrics.islandShadowRadius
            color: ThemeColours.islandFill
            // The opaque island covers the shadow's centre.
            hollow: true
            visible: opacity > 0
            enabled: root.viewModel.shadowOpacity > 0
            opacity: root.viewModel.shadowOpacity

            Behavior on opacity {
                enabled: !root.still
                FrameMotion {}
            }
        }

        IslandShape {
            x: frame.outlineLeft
            ear: frame.ear
            topRadius: frame.attachedRadius
            bottomRadius: frame.freeRadius
            bodyWidth: frame.bodyWidth
            bodyHeight: frame.bodyHeight
            flipped: !root.atTop
        }

        // The island's body; what it shows stays inside it.
        Item {
            id: body

            x: frame.outlineLeft + frame.ear
            width: frame.bodyWidth
            height: frame.bodyHeight
            clip: true

            // The compact strip, fading in and out.
            ViewSlot {
                id: strip

                anchors.horizontalCenter: parent.horizontalCenter
                y: root.atTop ? 0 : body.height - height
                width: root.viewModel.strip.width
                height: root.viewModel.strip.height
                source: root.viewModel.strip.source
                symbol: root.viewModel.strip.symbol
                leading: !root.viewModel.strip.showsMiddle
                // The wide strip's badge row lies below the strip's own row.
                standInBottom: root.viewModel.strip.badgeRow
                visible: opacity > 0
                enabled: root.viewModel.strip.shown
                opacity: root.viewModel.strip.shown ? 1 : 0

                Behavior on opacity {
                    enabled: root.moving && !root.still

                    NumberAnimation {
                        duration: ThemeMotion.islandStripFade
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            // One slot per peek kind: a change of kind replaces one by the other.
            Repeater {
                model: root.viewModel.peek.kinds

                EdgeSlot {
                    id: peek

                    required property int kind
                    required property url source
                    required property string symbol

                    // A slot out of sight takes the body's size once it shows: the island's
                    // motion resizes none of the hidden slots.
                    width: visible ? body.width : 0
                    height: visible ? body.height : 0
                    shown: root.viewModel.presentation === IslandViewModel.Peek
                           && root.viewModel.peek.kind === kind

                    ViewSlot {
                        anchors.fill: parent
                        visible: peek.visible
                        source: peek.source
                        drawsStandIn: false

                        // The stand-in of a peek: the strip at the edge, the card hanging from it.
                        IslandPeekStack {
                            anchors.fill: parent
                            visible: !parent.built
                            atBottom: !root.atTop
                            gap: ThemeMetrics.spacingXs
                            strip: IslandStandIn {
                                width: peek.width
                                height: root.viewModel.peekStripHeight
                                symbol: peek.symbol
                                leading: root.viewModel.ridudAtTop
                            }
                            content: IslandStandIn {
                                width: peek.width - 2 * ThemeMetrics.spacingXl
                                height: Math.max(0, root.viewModel.peek.cardHeight
                                                    - ThemeMetrics.spacingXs - ThemeMetrics.spacingXl)
                                symbol: peek.symbol
                                card: true
                            }
                        }
                    }
                }
            }

            // The open island: its content at the edge, the meeting prompt row beside it on the
            // side away from the edge.
            EdgeSlot {
                id: expanded

                width: body.width
                height: body.height
                shown: root.viewModel.presentation === IslandViewModel.Expanded
                // The content is made while the pointer rests on the island, before it opens
                // (the engine says so), and kept until the fold has settled: making or dropping
                // it as the island moves would hold up the motion's frames. It is made a slice at
                // a time between frames, also what is left of it when the island opens before it
                // is done (the first open, an open without a dwell): it shows once made, and the
                // motion keeps its frames. An open without a dwell (a click, the shortcut) starts
                // it as the island opens, so that the pause before the content comes in makes
                // it. Only a view made open, not yet on screen, makes it at once.
                readonly property bool contentKept: shown || visible || root.viewModel.aboutToOpen
                                                    || pointerOver.hovered || settling.running

                onShownChanged: if (!shown) settling.restart()

                Timer {
                    id: settling

                    interval: root.viewModel.motion.frameDuration + 100
                }

                Loader {
                    objectName: "islandContent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.atTop ? 0 : expanded.height - root.viewModel.contentHeight
                    active: expanded.contentKept
                    asynchronous: root.moving || !expanded.visible
                    // Its short texts stop following the island's moves.
                    onLoaded: IslandTextViewport.release(item)

                    sourceComponent: IslandContent {
                        viewModel: root.viewModel.content
                        band: root.viewModel.band
                        dictation: root.viewModel.dictation
                        record: root.viewModel.record
                        screenshot: root.viewModel.screenshot
                        stopwatch: root.viewModel.stopwatch
                        colorPicker: root.viewModel.colorPickerButton
                        cameraMirror: root.viewModel.cameraMirrorButton
                        keepAwake: root.viewModel.keepAwake
                        keyboardLock: root.viewModel.keyboardLock
                        focusTool: root.viewModel.focus
                        microphone: root.viewModel.microphoneButton
                        timer: root.viewModel.timer
                        colorResult: root.viewModel.colorResult
                    }
                }

                Item {
                    id: meetingRow

                    readonly property real away: root.atTop ? height : -height

                    width: body.width
                    height: root.viewModel.meetingRow.height
                    y: root.atTop ? root.viewModel.contentHeight
                                  : expanded.height - root.viewModel.contentHeight - height
                    visible: opacity > 0
                    enabled: root.viewModel.meetingRow.shown
                    opacity: root.viewModel.meetingRow.shown ? 1 : 0
                    transform: Translate {
                        y: root.viewModel.meetingRow.shown ? 0 : meetingRow.away

                        Behavior on y {
                            enabled: root.moving && !root.still
                            FrameMotion {}
                        }
                    }

                    Behavior on opacity {
                        enabled: root.moving && !root.still
                        FrameMotion {}
                    }

                    ViewSlot {
                        x: root.viewModel.meetingRow.sideInset
                        y: root.atTop ? 0 : root.viewModel.meetingRow.outerInset
                        width: parent.width - 2 * x
                        height: parent.height - root.viewModel.meetingRow.outerInset
                        source: root.viewModel.meetingRow.source
                        symbol: root.viewModel.meetingRow.symbol
                        card: true
                    }
                }

                // The assistant's menu, over the open island beside its band button.
                IslandAssistantMenu {
                    anchors.fill: parent
                    assistant: root.viewModel.assistant
                }

                // The keep-awake, keyboard-lock and Focus menus, under or over their buttons.
                Loader {
                    anchors.fill: parent
                    active: root.viewModel.keepAwake !== null

                    sourceComponent: IslandKeepAwakeMenu {
                        keepAwake: root.viewModel.keepAwake
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: root.viewModel.keyboardLock !== null

                    sourceComponent: IslandKeyboardLockMenu {
                        keyboardLock: root.viewModel.keyboardLock
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: root.viewModel.focus !== null

                    sourceComponent: IslandFocusMenu {
                        focusTool: root.viewModel.focus
                    }
                }

                // The record menu, over the open island under or over the record button.
                IslandRecordMenu {
                    anchors.fill: parent
                    record: root.viewModel.record
                }

                // The recording card, popping out of the record button while a recording runs
                // and after it.
                IslandRecordingCard {
                    anchors.fill: parent
                    record: root.viewModel.record
                    card: root.viewModel.recordingCard
                }

                // The reminders alert card, popping out of the Reminders band button while
                // reminders are alerting.
                Loader {
                    anchors.fill: parent
                    active: root.viewModel.remindersAlert !== null

                    sourceComponent: IslandRemindersAlertCard {
                        alert: root.viewModel.remindersAlert
                    }
                }

                // The screenshot card, popping out of the screenshot button while the screenshot
                // service has a preview.
                IslandScreenshotCard {
                    anchors.fill: parent
                    screenshot: root.viewModel.screenshot
                    card: root.viewModel.screenshotCard
                }
            }

            // One slot per notice layout, as for the peeks.
            Repeater {
                model: root.viewModel.droppedNotice.layouts

                EdgeSlot {
                    id: notice

                    required property int kind

                    // As the peeks' slots: sized only while in sight.
                    width: visible ? body.width : 0
                    height: visible ? body.height : 0
                    shown: root.viewModel.droppedNotice.shown
                           && root.viewModel.droppedNotice.layout === kind

                    ViewSlot {
                        anchors.fill: parent
                        // Around the ridud the notice grows out of the compact strip.
                        standInTop: root.viewModel.ridudAtTop ? root.viewModel.peekStripHeight : 0
                        visible: notice.visible
                        source: root.viewModel.droppedNotice.source
                        symbol: root.viewModel.notice.symbol
                        text: root.viewModel.notice.text
                    }
                }
            }

            // The inline notice, on the side away from the edge, coming in from that side.
            IslandInlineNotice {
                id: inline

                readonly property real away: root.atTop ? height : -height

                anchors.horizontalCenter: parent.horizontalCenter
                y: root.atTop ? body.height - root.viewModel.inlineNoticeInset - height
                              : root.viewModel.inlineNoticeInset
                viewModel: root.viewModel.inlineNotice
                maximumTextWidth: body.width - 2 * (ThemeMetrics.spacingXxxl + IslandChromeLook.capsulePadding)
                                  - IslandChromeLook.noticeSpacing - IslandChromeLook.levelSymbolWidth
                visible: opacity > 0
                enabled: root.viewModel.inlineNoticeShown
                opacity: root.viewModel.inlineNoticeShown ? 1 : 0
                transform: Translate {
                    y: root.viewModel.inlineNoticeShown ? 0 : inline.away

                    Behavior on y {
                        enabled: root.moving && !root.still

                        NumberAnimation {
                            duration: root.viewModel.inlineNoticeShown
                                      ? ThemeMotion.islandToastIn.duration
                                      : ThemeMotion.islandToastOut.duration
                            easing: root.viewModel.inlineNoticeShown ? ThemeMotion.islandToastIn.easing
                                                                     : ThemeMotion.islandToastOut.easing
                        }
                    }
                }

                Behavior on opacity {
                    enabled: root.moving && !root.still

                    NumberAnimation {
                        duration: root.viewModel.inlineNoticeShown
                                  ? ThemeMotion.islandToastIn.duration
                                  : ThemeMotion.islandToastOut.duration
                        easing: root.viewModel.inlineNoticeShown ? ThemeMotion.islandToastIn.easing
                                                                 : ThemeMotion.islandToastOut.easing
                    }
                }
            }
        }
    }

    // The outline kept on the window: where no compositor blends the window's transparent
    // pixels, the window is clipped to it.
    IslandWindowOutline {
        x: frame.outlineLeft
        y: frame.y
        width: frame.outlineWidth
        height: frame.height
        ear: frame.ear
        topRadius: frame.attachedRadius
        bottomRadius: frame.freeRadius
        bodyWidth: frame.bodyWidth
        bodyHeight: frame.bodyHeight
        flipped: !root.atTop
        // Tooltips are drawn in the window: kept with the outline, they show whole.
        popupLayer: Controls.Overlay.overlay
    }

    IslandFloatingCollector {
        floatingLayer: root.viewModel.floatingLayer
    }
}
