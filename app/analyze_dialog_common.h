#pragma once
// Pieces shared by the Analyze dialog and the option dialogs of the analyses: push
// buttons with a picture (the glyph buttons) and the OK / Cancel row.
#include <QIcon>
#include <QString>

#include "app/resource_id.h"

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace tolkara {

// Registers the pictures of the analysis dialogs (needed once when the windows live in
// a library; harmless to repeat).
void InitAnalyzeResources();

// The pictures of the analysis dialogs: "settings", "add", "ignore", and the two images
// of the analysis type list, "analysis" and "analysis-selected".
QIcon AnalyzeIcon(const QString& name);

// A push button with a picture and the given resource id.
QPushButton* MakeGlyphButton(QWidget* parent, int id, const QString& text, const QIcon& icon);

// Adds the row of OK (id 1, default) and Cancel (id 2) to `layout`, right-aligned.
// Cancel rejects the dialog; the caller connects OK.
QPushButton* AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

// A check box, radio button or similar control with a text and a resource id.
template <class T>
T* MakeControl(QWidget* parent, int id, const QString& text) {
    auto* control = new T(text, parent);
    SetResourceId(control, id);
    return control;
}

}  // namespace tolkara
