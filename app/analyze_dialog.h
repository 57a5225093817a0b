#pragma once
// The Analyze dialog: the source and destination files with their histories and
// encodings, and the analysis to run with its options.
#include <QDialog>
#include <QString>

#include "textio/jconv.h"

class AnalyzeInfoArray;
class QComboBox;
class QPushButton;
class TConfigFile;

namespace tolkara {

// One file choice of the Analyze dialog.
struct FileChoiceRequest {
    bool Open = true;       // File Open (the file must exist); otherwise File Save
    QString FileName;       // what the combo box holds
    QString Directory;      // that text cut before its last separator
    QString Filter;         // Qt filter string
    QString DefaultSuffix;  // "txt"
};

// Picks a file for the Analyze dialog: the file dialogs by default, a script in tests.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // True with the chosen path in `chosen`; false when the user cancelled.
    virtual bool Choose(QWidget* parent, const FileChoiceRequest& request, QString& chosen) = 0;
};

// Sets the chooser used from now on (not owned); null restores the file dialogs.
void SetFileChooser(FileChooser* chooser);
// Asks the chooser in use (every file choice of the program goes through it).
bool ChooseFile(QWidget* parent, const FileChoiceRequest& request, QString& chosen);

}  // namespace tolkara

class TAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    // Capacity of the two file-name buffers: 260 characters and a terminating zero.
    static constexpr int kNameSize = 261;

    // `source` and `destination` are caller-owned buffers of kNameSize characters (code
    // page 1251): the dialog starts from them and writes the chosen names back on OK.
    // The histories live in section "Analyze" of `file`.
    TAnalyzeDialog(QWidget* parent, AnalyzeInfoArray* analyses, char* source, char* destination,
                   TConfigFile& file);

    // The histories: the last name under `key`, the ten earlier ones under key0 .. key9.
    void FillComboBox(QComboBox* box, const char* name, const char* key);
    void SaveComboBox(QComboBox* box, char* name, const char* key);
    void ExecuteFileOpenDialog(QComboBox* box, bool open);

    void AddConv(JConv::Type type, QComboBox* box);
    void SetConv(JConv::Type type, QComboBox* box);
    JConv::Type GetConv(QComboBox* box);

    void BNSourceFileClicked();
    void BNDestFileClicked();
    void BNAnalyzeSettingsClicked();
    void CBNAnalyzeTypeChange();
    void BNOkClicked();

  private:
    void SetupWindow();

    AnalyzeInfoArray* analyses_;
    char* source_;
    char* destination_;
    TConfigFile& file_;
    QComboBox* sourceBox_;
    QComboBox* destBox_;
    QComboBox* inConv_;
    QComboBox* outConv_;
    QComboBox* lineEnds_;  // of the result file, stored apart from the analyses
    QComboBox* typeBox_;
    QPushButton* settings_;
};
