#pragma once

// Acts on the program's open Qt file dialog as a user would: types the entries' paths into its
// file-name field and presses the confirming button, or presses Cancel. The dialog is found among
// the application's top-level windows, so tests need no hook into the adapter that showed it.
// Test code only; link Qt6::Widgets.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "platform/testing/gui_application.h"

namespace korvane::platform::testing {

// The file dialog showing now; waits up to `deadlineMs` for one to show. Null when none does.
inline QFileDialog* shownFileDialog(int deadlineMs = 5000) {
    QFileDialog* shown = nullptr;
    processEventsUntil(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                if (dialog && dialog->isVisible())
                    shown = dialog;
            }
            return shown != nullptr;
        },
        deadlineMs);
    return shown;
}

// The dialog's button in `role`: AcceptRole confirms, RejectRole cancels.
inline QPushButton* fileDialogButton(QFileDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!box)
        return nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// Types the entries (one path, or several quoted ones) and presses the confirming button; false
// when the button could not be pressed.
inline bool pickInFileDialog(QFileDialog& dialog,
                             const std::vector<std::filesystem::path>& entries) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QPushButton* confirm = fileDialogButton(dialog, QDialogButtonBox::AcceptRole);
    if (!field || !confirm)
        return false;
    // Typing replaces what was selected in the list; the dialog does that itself only while the
    // field has the keyboard focus, which a window on a server without a window manager lacks.
    if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->selectionModel()->clearSelection();
    QStringList typed;
    for (const auto& entry : entries)
        typed << QString::fromStdString(entry.string());
    field->setText(typed.size() == 1 ? typed.front()
                                     : QLatin1Char('"') + typed.join(QLatin1String("\" \"")) +
                                           QLatin1Char('"'));
    if (!confirm->isEnabled())
        return false;
    confirm->click();
    return true;
}

inline void cancelFileDialog(QFileDialog& dialog) {
    if (QPushButton* cancel = fileDialogButton(dialog, QDialogButtonBox::RejectRole))
        cancel->click();
}

}  // namespace korvane::platform::testing
