#include "app/word_not_found.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/message_box.h"

namespace tolkara {

QString AskWordNotFound(QWidget* parent, const QString& word, const QStringList& suggestions) {
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("TDictMDIClient", "Word not found"), word,
                    QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    std::vector<std::pair<QAbstractButton*, QString>> picks;
    if (!suggestions.isEmpty()) {
        box.setInformativeText(QCoreApplication::translate("TDictMDIClient", "Did you mean:"));
        for (const QString& s : suggestions)
            picks.emplace_back(box.addButton(s, QMessageBox::ActionRole), s);
    }
    FitCaption(box);
    box.exec();
    for (const auto& [button, text] : picks) {
        if (box.clickedButton() == button)
            return text;
    }
    return QString();
}

}  // namespace tolkara
