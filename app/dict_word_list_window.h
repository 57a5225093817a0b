#pragma once
// The lemmas of one initial letter with their grammar and comments: the list of the
// alphabet window. Selecting a lemma shows it in the result window.
#include "app/dict_list_window.h"

class FormNode;
class Node;
struct RecurseInfo;
class TDictMDIClient;
class WordArray;
class WordNode;

class TDictWordListWindow : public TDictListWindow {
    Q_OBJECT
  public:
    static constexpr int kBufferSize = 129;

    TDictWordListWindow(QWidget* parent, int id);

    void SetInAlphabet(bool on) { inAlphabet_ = on; }
    bool InAlphabet() const { return inAlphabet_; }

    // Fills the list with every lemma that begins with `letter`; `node` is the first
    // child of the letter's node in the word tree.
    void FillWords(Node* node, char letter);
    void FillWord(const char* text, const WordNode* lemma, const FormNode* form, char* buf);
    int AddString(const char* text, const WordNode* lemma);
    void AddInfo(const char* text, int row, int column) { DisplayInfo(text, row, column); }

    bool ShowItem(quintptr data) override;
    void ShowCurrentWord(bool react);
    TDictMDIClient* GetMainClientWindow() const;

  private:
    void Recurse(Node* node, char* buf, int pos, RecurseInfo* info);
    void AddWord(const WordNode* lemma, char* buf);
    void AddToWordArray(char* buf, const WordNode* lemma, const FormNode* form);

    WordArray* words_ = nullptr;
    bool react_ = true;
    bool inAlphabet_ = false;
};
