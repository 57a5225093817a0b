#pragma once
// The Analyze dialog: source and destination files with their histories, the encodings,
// the analysis and its settings.
#include <QDialog>
#include <functional>

#include "textio/jconv.h"

class AnalyzeInfoArray;
class QComboBox;
class TConfigFile;

class TAnalyzeDialog : public QDialog {
    Q_OBJECT
  public:
    // How a file is chosen: (parent, open, initial name) -> the chosen name, or an
    // empty string when the user cancelled. The default runs the file dialogs.
    using FileChooser = std::function<QString(QWidget*, bool, const QString&)>;
    static void SetFileChooser(FileChooser chooser);

    // `source` and `destination` give the initial names (empty: the stored last ones)
    // and receive the chosen ones on OK.
    TAnalyzeDialog(QWidget* parent, AnalyzeInfoArray* analyses, QString* source,
                   QString* destination, TConfigFile& file);

    void FillComboBox(QComboBox* box, const QString& name, const char* key);
    void SaveComboBox(QComboBox* box, QString* name, const char* key);
    void ExecuteFileOpenDialog(QComboBox* box, bool open);
    void AddConv(JConv::Type type, QComboBox* box);
    void SetConv(JConv::Type type, QComboBox* box);
    JConv::Type GetConv(QComboBox* box) const;

    void BNSourceFileClicked();
    void BNDestFileClicked();
    void BNAnalyzeSettingsClicked();
    void CBNAnalyzeTypeChange();
    void BNOkClicked();

  private:
    void SetupWindow();

    AnalyzeInfoArray* analyses_;
    QString* source_;
    QString* destination_;
    TConfigFile& file_;
    QComboBox* sourceBox_;
    QComboBox* destBox_;
    QComboBox* inConv_;
    QComboBox* outConv_;
    QComboBox* type_;
};
