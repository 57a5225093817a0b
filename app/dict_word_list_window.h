#pragma once
// The lemmas of one initial letter with their grammar and comments: the list of the
// alphabet window. Selecting a lemma shows it in the result window.
#include "app/dict_list_window.h"

class Node;
class TDictMDIClient;
class WordNode;

namespace tolkara {
struct WordListRow;
}

class TDictWordListWindow : public TDictListWindow {
    Q_OBJECT
  public:
    static constexpr int kBufferSize = 129;

    TDictWordListWindow(QWidget* parent, int id);

    void SetInAlphabet(bool on) { inAlphabet_ = on; }
    bool InAlphabet() const { return inAlphabet_; }

    // Fills the list with every lemma that begins with `letter` (the dictionary's
    // layout); an empty list for a null `node` (the letter's node in the word tree).
    void FillWords(Node* node, char letter);
    // One row of the list as the shared presentation made it.
    void FillWord(const tolkara::WordListRow& row);
    int AddString(const char* text, const WordNode* lemma);
    void AddInfo(const char* text, int row, int column) { DisplayInfo(text, row, column); }

    bool ShowItem(quintptr data) override;
    // Shows the selected lemma in the result window; `activate` moves to that window,
    // otherwise the keyboard stays in the list.
    void ShowCurrentWord(bool activate);
    TDictMDIClient* GetMainClientWindow() const;

  private:
    bool react_ = true;
    bool inAlphabet_ = false;
};
