#pragma once
// The lemmas of the dictionary by initial letter: one tab per first-level letter of the
// word tree along the bottom edge, and the word list of the selected letter above it.
#include <QElapsedTimer>
#include <QWidget>

class QTabBar;
class Node;
class TDictWordListWindow;
class WordNode;

class TAlphabetWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TAlphabetWindow(QWidget* parent = nullptr);

    TDictWordListWindow* WordList() const { return list_; }
    QTabBar* Tabs() const { return tabs_; }

    // Rebuilds the tabs from the loaded dictionary and shows the first letter.
    void FillLetters();
    void FillWords(Node* node, char letter);
    // Moves to a lemma: `word` begins with the lemma's initial letter.
    void ShowWord(const char* word, const WordNode* lemma);
    void SetFont(const QFont& font);
    void Resize();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void TabSelChange(int index);
    void SetCaption(char letter);
    // The tab of a letter in the caller's layout (either case); -1 when there is none.
    int TabOfLetter(unsigned char letter) const;

    TDictWordListWindow* list_;
    QTabBar* tabs_;
    bool filling_ = false;
    QElapsedTimer sinceTyped_;  // since the last letter typed into the list
};
