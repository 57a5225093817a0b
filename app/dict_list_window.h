#pragma once
// Report-style lists: the lines of a search result in two columns, and (through
// TDictWordListWindow) the lemmas of one letter. Column widths are kept per column set
// in the settings and shared by every list that shows the set.
#include <QTreeWidget>
#include <string>
#include <vector>

class WordNode;

class TDictListWindow : public QTreeWidget {
    Q_OBJECT
  public:
    enum ColumnsType { NoColumns = -1, WordResult = 0, AlphabetList = 3 };

    struct ColumnInfo {
        std::string heading;
        int width = 0;
    };
    // The column sets shared by all lists, indexed by ColumnsType.
    static std::vector<ColumnInfo>& Columns(ColumnsType type);

    TDictListWindow(QWidget* parent, int id);

    void ClearResults();
    int GetResultsCount() const;
    int GetSelRow() const;
    // Column 0 of the row (code page 1251, accented codes as they were put in); empty
    // for a negative or missing row.
    std::string GetResultLine(int row) const;
    quintptr GetItemData(int row) const;
    // The displayed text of a cell (for tests and copying).
    QString CellText(int row, int column) const;
    // The image of a row: 2 a found form, 1 a generated one, -1 none.
    int RowImage(int row) const;

    // The lemma a result list shows (null for none), so that a search can find the
    // window already showing it.
    const WordNode* Lemma() const { return lemma_; }
    void SetLemma(const WordNode* lemma) { lemma_ = lemma; }

    // A line "word : descriptions" split at its first ":"; image 2 marks a found form,
    // image 1 a generated one.
    void DisplayFoundWord(const char* line);
    void DisplayGeneratedWord(const char* line);
    int DisplayString(const char* text, int image, quintptr data);
    void DisplayInfo(const char* text, int row, int column);

    void SetWordResultHeadings() { SetActive(WordResult); }
    void SetAlphabetHeadings() { SetActive(AlphabetList); }
    void SetActive(ColumnsType type);
    ColumnsType Active() const { return active_; }
    void SaveColumnWidths(ColumnsType type);
    void LoadColumnWidths(ColumnsType type);

    // Selects the row that carries `data` and scrolls it into view.
    virtual bool ShowItem(quintptr data);

    bool CanClose();

    // After the user chose a new font: the column widths grow or shrink with the width
    // of its characters, and each stays wide enough for its heading.
    void FitColumnsToFont(const QFont& previous);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void DisplayLine(const char* line, int image);

    ColumnsType active_ = NoColumns;
    const WordNode* lemma_ = nullptr;
};
