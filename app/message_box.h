#pragma once
// Message boxes whose caption is never cut: a box is made at least as wide as its
// caption needs beside the window's icon and title-bar buttons, however short its text.
#include <QMessageBox>

namespace tolkara {

// The width a top-level window needs to show `title` whole in its title bar.
int CaptionWidth(const QWidget* window, const QString& title);

// Widens `box` (before it is shown) so that its caption fits.
void FitCaption(QMessageBox& box);

// Runs a modal message box with a caption that fits; returns the button pressed.
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace tolkara
