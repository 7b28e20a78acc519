// A push button with text, in the desktop style's look but with room between its label and its
// border: the style's own padding of 4 pixels lets a longer label ("Reclaim 482.3 MB") touch the
// border. Assistive tools see a button named by its text, and pressing it there clicks it (Qt
// Quick's buttons take no press from assistive tools of their own), while it is enabled.
import QtQuick
import QtQuick.Controls

Button {
    id: button

    horizontalPadding: ThemeMetrics.spacingL
    // Qt Quick 6.4 tells assistive tools nothing of a disabled button: while disabled it is left
    // out of their tree, as a click cannot reach it.
    Accessible.ignored: !button.enabled
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }
}
