#pragma once
// The "Word not found" message: the word as it was searched, with the information
// icon, and, when the dictionary holds words close to it, one button per suggestion.
#include <QString>
#include <QStringList>

class QWidget;

namespace tolkara {

// Shows the message; returns the suggestion the user picked, or an empty string when
// the message was closed with OK (or there was nothing to pick).
QString AskWordNotFound(QWidget* parent, const QString& word, const QStringList& suggestions);

}  // namespace tolkara
