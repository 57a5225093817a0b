#pragma once
// The search box: always at hand on a toolbar of its own beside the main one. Ctrl+F
// and Ctrl+L put the cursor in it, Enter searches what it holds, Esc clears it. A
// lemma that a result window shows already brings that window forward. As the user
// types, a list under the box offers the dictionary's words that begin so (or match a
// pattern with * and ?); picking one searches it. Down in the empty box lists the words
// searched before.
#include <QLineEdit>

class QCompleter;
class QStringListModel;
class QToolBar;
class TDictFrame;
class TDictMDIClient;

class TSearchBox : public QLineEdit {
    Q_OBJECT
  public:
    TSearchBox(TDictMDIClient* client, QWidget* parent = nullptr);

    // Searches the text of the box (what Enter does); false when nothing was searched.
    bool Search();

    // At most this many completions are offered at once.
    static constexpr int kMaxCompletions = 20;
    QCompleter* Completer() const { return completer_; }
    // The words offered for the text typed so far.
    QStringList CompletionsFor(const QString& typed) const;
    // The words searched before, here or in Search word, the last first.
    QStringList RecentSearches() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateCompletions(const QString& typed);

    TDictMDIClient* client_;
    QCompleter* completer_;
    QStringListModel* completions_;
};

namespace tolkara {

// Adds the search toolbar with its box to the frame and the shortcuts that focus it;
// the box is enabled exactly when the Search word command is.
TSearchBox* AddSearchBar(TDictFrame* frame, TDictMDIClient* client);

}  // namespace tolkara
