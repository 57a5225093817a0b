/*
 * Fills the alphabet window's lemma list and turns a selection in it into a search in the result
 * window. FillWords gets the rows from the shared word-list presentation and adds each with
 * FillWord, which stores the lemma pointer as the row's item data. ShowCurrentWord reads that
 * pointer back to restrict the search to that one lemma. The react_ flag is cleared while ShowItem
 * selects a row by program, so selections made by code start no search.
 */
#include "app/dict_word_list_window.h"

#include <QApplication>
#include <cstring>

#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "present/word_list.h"
#include "settings/options.h"
#include "textutil/text_helpers.h"

TDictWordListWindow::TDictWordListWindow(QWidget* parent, int id) : TDictListWindow(parent, id) {
    // Both signals go to ShowCurrentWord: activation moves to the result, a plain selection change
    // keeps the keyboard in this list.
    SetAlphabetHeadings();
    // A double click or Enter (the platform's activation) goes to the result window.
    connect(this, &QTreeWidget::itemActivated, this, [this] { ShowCurrentWord(true); });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { ShowCurrentWord(false); });
}

void TDictWordListWindow::FillWords(Node* node, char letter) {
    ClearResults();
    // A null node leaves the list empty. Otherwise the rows depend only on `letter`, not on the
    // node.
    if (!node)
        return;
    const Options& options = Options::GetInstance();
    tolkara::WordListSettings settings;
    // Accent marks are kept only when the found flags ask for accents and an accented font is set.
    settings.Accents = (options.FoundFlags() & Options::kAccents) && options.AccentedFont();
    settings.ShortDescriptions = options.ShortWordListDesc();
    std::vector<tolkara::WordListRow> rows;
    tolkara::FillWordList(letter, settings, rows);
    // Repainting is off while the rows are added, so the tree redraws once instead of once per
    // row.
    setUpdatesEnabled(false);
    for (const tolkara::WordListRow& row : rows)
        FillWord(row);
    setUpdatesEnabled(true);
}

void TDictWordListWindow::FillWord(const tolkara::WordListRow& row) {
    char buf[kBufferSize];
    // strncpy does not terminate a source of 128 characters or more, so the last byte is set by
    // hand and longer words are cut to 128 characters.
    std::strncpy(buf, row.Word.c_str(), kBufferSize - 1);
    buf[kBufferSize - 1] = '\0';
    ReplaceAccents(buf);  // marks are there only for the accented font
    const int row_index = AddString(buf, row.Lemma);
    if (!row.Grammar.empty())
        AddInfo(row.Grammar.c_str(), row_index, 1);
    if (!row.Comments.empty())
        AddInfo(row.Comments.c_str(), row_index, 2);
}

int TDictWordListWindow::AddString(const char* text, const WordNode* lemma) {
    // The lemma pointer travels as the row's item data; ShowCurrentWord casts it back to restrict
    // the search.
    return DisplayString(text, 2, reinterpret_cast<quintptr>(lemma));
}

bool TDictWordListWindow::ShowItem(quintptr data) {
    // Selecting by program never starts a search.
    react_ = false;
    const bool found = TDictListWindow::ShowItem(data);
    react_ = true;
    return found;
}

TDictMDIClient* TDictWordListWindow::GetMainClientWindow() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* client = qobject_cast<TDictMDIClient*>(w))
            return client;
    }
    // When no ancestor is the MDI client, the first top-level frame's client window is used; null
    // when neither exists.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<TDictFrame*>(w))
            return qobject_cast<TDictMDIClient*>(frame->GetClientWindow());
    }
    return nullptr;
}

void TDictWordListWindow::ShowCurrentWord(bool activate) {
    if (!react_)
        return;
    TDictMDIClient* client = GetMainClientWindow();
    const int row = GetSelRow();
    if (!client || row < 0)
        return;
    char buf[kBufferSize];
    // The search word is the line's text up to its first blank, with accents removed, so "word
    // +info" searches for "word".
    const std::string line = GetResultLine(row);
    std::strncpy(buf, line.c_str(), kBufferSize - 1);
    buf[kBufferSize - 1] = '\0';
    if (char* blank = std::strchr(buf, ' '))
        *blank = '\0';  // drops the "+" information
    UnAccent(buf);
    ShowWordFlags flags;
    flags.MainFormsOnly = true;
    // Inside the alphabet window this list is itself the alphabetical list, so it is not moved
    // again.
    flags.SyncAlphabet = !inAlphabet_;
    flags.OnlyWord = reinterpret_cast<const WordNode*>(GetItemData(row));
    // Moving through the list keeps the keyboard here; a double click or Enter goes to
    // the result.
    flags.KeepActive = !activate;
    // Focus is read before the search because SearchWord may create or raise windows. It is given
    // back only for a plain selection.
    const bool hadFocus = hasFocus();
    client->SearchWord(buf, flags);
    if (hadFocus && !activate)
        setFocus(Qt::OtherFocusReason);
}
