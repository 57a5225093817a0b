/*
 * A combo box whose list is read from and written to a history section of the settings file, named
 * after the box. Construction loads the list, and losing focus adds the typed text to its top.
 * SaveContents does the same, then writes every entry the store's code page can hold, within the
 * history limit.
 */
#include "app/mem_combo_box.h"

#include <QCompleter>
#include <QLineEdit>

#include "app/resource_id.h"
#include "app/text_convert.h"
#include "config/config_names.h"
#include "settings/history_list.h"
#include "settings/reg_config_file.h"

namespace tolkara {

void OfferHistoryWithoutInlineCompletion(QComboBox* box, Qt::CaseSensitivity caseSensitivity) {
    // The completer works over the combo's own model, so it offers exactly the current list, and
    // popup mode leaves the typed text alone.
    auto* completer = new QCompleter(box->model(), box);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(caseSensitivity);
    box->setCompleter(completer);
}

}  // namespace tolkara

TMyMemComboBox::TMyMemComboBox(QWidget* parent, int id, const QString& name, int textLimit,
                               int historyLimit)
    : QComboBox(parent), name_(name), historyLimit_(historyLimit) {
    tolkara::SetResourceId(this, id);
    setEditable(true);
    // Enter adds nothing by itself; new entries come only from RememberText.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(false);
    // The limit counts the terminating zero.
    lineEdit()->setMaxLength(textLimit - 1);
    tolkara::OfferHistoryWithoutInlineCompletion(this, Qt::CaseInsensitive);
    LoadContents();
}

void TMyMemComboBox::LoadContents() {
    TRegConfigFile file(_ConfigName);
    std::string section;
    tolkara::FromQString(name_, section);
    for (const std::string& entry : tolkara::LoadHistory(file, section, historyLimit_))
        addItem(tolkara::ToQString(entry));
    // The list is filled, but nothing is selected and the edit starts empty.
    setCurrentIndex(-1);
    setEditText(QString());
}

void TMyMemComboBox::RememberText() {
    const QString text = currentText();
    // The match is exact and case-sensitive, so "Word" and "word" are kept as two entries.
    if (!text.isEmpty() && findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        const QString keep = text;
        insertItem(0, keep);
        setCurrentIndex(0);
        setEditText(keep);
    }
}

void TMyMemComboBox::SaveContents() {
    RememberText();
    std::vector<std::string> entries;
    for (int i = 0; i < count(); ++i) {
        std::string entry;
        // A stress mark, which the store's code page cannot hold, is left out; an entry
        // with other such characters is not remembered.
        if (tolkara::FromQString(itemText(i), entry) ||
            tolkara::SearchWordFromInput(itemText(i), entry))
            entries.push_back(std::move(entry));
    }
    std::string section;
    tolkara::FromQString(name_, section);
    TRegConfigFile file(_ConfigName);
    tolkara::SaveHistory(file, section, entries, historyLimit_);
}

void TMyMemComboBox::focusOutEvent(QFocusEvent* event) {
    RememberText();
    QComboBox::focusOutEvent(event);
}
