#pragma once
// The dictionary window: the MDI client of the frame and the owner of the dictionary
// commands. It loads the dictionary, searches and shows results, creates and places
// the child windows and holds the display font they share.
#include <QFont>
#include <QMdiArea>
#include <optional>

#include "app/command_target.h"

class SearchStruct;
class TAlphabetWindow;
class TDictListWindow;
class TDictMDIChild;
class WordNode;

namespace tolkara {
class BlockProvider;
}

// How a search result is shown.
struct ShowWordFlags {
    bool MainFormsOnly = false;
    // Move the alphabetical list to every lemma shown (opening it behind if needed).
    bool SyncAlphabet = true;
    // Restrict the search to this lemma and reuse the result window.
    const WordNode* OnlyWord = nullptr;
    // A lemma that a result window shows already is shown again in that window, brought
    // to the top, instead of in a new one (the search box asks for this).
    bool ReuseOpenWindows = false;
    // Leave the active window as it is: the alphabetical list keeps the keyboard while
    // the user moves through it.
    bool KeepActive = false;
};

// The windows one lemma's result goes to.
struct ResultWindows {
    TDictListWindow* List = nullptr;
    TAlphabetWindow* Alphabet = nullptr;
};

// Whether a child window shows search results (a result list, not the word list).
bool IsMessagesList(QWidget* child, void* = nullptr);

class TDictMDIClient : public QMdiArea, public tolkara::CommandTable<TDictMDIClient> {
    Q_OBJECT
  public:
    // Window identifiers of the two kinds of child.
    static constexpr int kAlphabetId = 3;
    static constexpr int kResultId = 10;

    explicit TDictMDIClient(QWidget* parent = nullptr);

    // Where the dictionary blocks come from; by default the embedded resources. The
    // provider is not owned.
    static void SetBlockProvider(tolkara::BlockProvider* provider);

    void SetupWindow();
    // Loads the dictionary whose block index is block `block` (the program passes 1).
    void OpenResource(int block);

    TDictMDIChild* CreateNewChild(const QString& title, QWidget* view, bool activate, int id,
                                  int index, int count);
    void RefreshViews();
    TAlphabetWindow* GetAlphabeticalList(unsigned short how);
    TDictListWindow* GetMessagesList(unsigned short how, int index, int count);
    // The result window showing `lemma`, or null.
    TDictListWindow* FindResultWindow(const WordNode* lemma);
    void SearchWord(const char* word, const ShowWordFlags& flags);
    void ShowFoundWord(const SearchStruct& search, unsigned short n, char* buffer,
                       const ShowWordFlags& flags, ResultWindows& windows);
    // Asks every child before the frame closes; children save their positions.
    bool CanClose();

    void FontChanged();
    void ChangeFont(const QFont& font);
    bool ExecuteFontDialog(QWidget* parent);
    const std::optional<QFont>& DisplayFont() const { return font_; }

    // Commands.
    void CmFileAnalyze();
    void CmSearchWord();
    void CmViewAlphabeticalList();
    void CmStatistics();
    void CmOptions();
    void CmFont();
    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();
    void CeHasNodes(tolkara::CommandEnabler& ce);
    void CeHasChildren(tolkara::CommandEnabler& ce);

    // The text of the Statistics message.
    static QString StatisticsText();

    static const tolkara::CommandEntry<TDictMDIClient>* CommandTableBegin(std::size_t* count);

  private:
    std::optional<QFont> font_;
};
