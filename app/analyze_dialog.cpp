#include "app/analyze_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <string>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/line_ends.h"
#include "app/analyze_dialog_common.h"
#include "app/analyze_options_editor.h"
#include "app/mem_combo_box.h"
#include "app/text_convert.h"
#include "config/config_file.h"

namespace tolkara {
namespace {

// The names the analyses and the converter give themselves, for the translations.
[[maybe_unused]] const char* const kNamesToTranslate[] = {
    QT_TRANSLATE_NOOP("Analyses", "Text analysis"),
    QT_TRANSLATE_NOOP("Analyses", "Word frequency"),
    QT_TRANSLATE_NOOP("Analyses", "Words occurances"),
    QT_TRANSLATE_NOOP("Analyses", "Latin conversion"),
    QT_TRANSLATE_NOOP("Analyses", "Word group frequency"),
    QT_TRANSLATE_NOOP("Analyses", "All word forms"),
    QT_TRANSLATE_NOOP("Encodings", "No conversion"),
    QT_TRANSLATE_NOOP("Encodings", "DOS cyrillic"),
    QT_TRANSLATE_NOOP("Encodings", "DOS russian cyrillic"),
    QT_TRANSLATE_NOOP("Encodings", "Windows cyrillic"),
    QT_TRANSLATE_NOOP("Encodings", "Latin cyrillic"),
};

// The platform file dialogs.
class DialogFileChooser : public FileChooser {
  public:
    bool Choose(QWidget* parent, const FileChoiceRequest& request, QString& chosen) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(request.Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(request.Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilter(request.Filter);
        dialog.setDefaultSuffix(request.DefaultSuffix);
        if (!request.Directory.isEmpty() && QFileInfo(request.Directory).isDir())
            dialog.setDirectory(request.Directory);
        if (!request.FileName.isEmpty())
            dialog.selectFile(request.FileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        chosen = QDir::toNativeSeparators(dialog.selectedFiles().front());
        return true;
    }
};

FileChooser* g_chooser = nullptr;

FileChooser& CurrentChooser() {
    static DialogFileChooser dialogs;
    return g_chooser ? *g_chooser : dialogs;
}

constexpr const char* kSection = "Analyze";
constexpr int kHistorySize = 10;

// The box's edit text in code page 1251, at most 260 characters.
std::string BoxText(const QComboBox* box) {
    std::string text;
    FromQString(box->currentText(), text);
    if (text.size() > TAnalyzeDialog::kNameSize - 1)
        text.resize(TAnalyzeDialog::kNameSize - 1);
    return text;
}

QString HistoryKey(const char* key, int index) {
    return QStringLiteral("%1%2").arg(QString::fromLatin1(key)).arg(index);
}

}  // namespace

void SetFileChooser(FileChooser* chooser) {
    g_chooser = chooser;
}

bool ChooseFile(QWidget* parent, const FileChoiceRequest& request, QString& chosen) {
    return CurrentChooser().Choose(parent, request, chosen);
}

}  // namespace tolkara

using tolkara::MakeControl;

TAnalyzeDialog::TAnalyzeDialog(QWidget* parent, AnalyzeInfoArray* analyses, char* source,
                               char* destination, TConfigFile& file)
    : QDialog(parent),
      analyses_(analyses),
      source_(source),
      destination_(destination),
      file_(file) {
    setWindowTitle(QCoreApplication::translate("TAnalyzeDialog", "Analyze file"));
    const QIcon browse = tolkara::AnalyzeIcon(QStringLiteral("browse"));

    auto fileBox = [this](int id) {
        auto* box = new QComboBox(this);
        tolkara::SetResourceId(box, id);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // File names differ in case, and a name is what was typed: the history is
        // offered, never filled in. A name too long is refused on OK, never cut.
        tolkara::OfferHistoryWithoutInlineCompletion(box, Qt::CaseSensitive);
        box->setMinimumWidth(320);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return box;
    };
    auto convBox = [this](int id) {
        auto* box = new QComboBox(this);
        tolkara::SetResourceId(box, id);
        return box;
    };
    auto line = [this] {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    sourceBox_ = fileBox(101);
    inConv_ = convBox(107);
    destBox_ = fileBox(103);
    outConv_ = convBox(108);
    lineEnds_ = convBox(109);
    lineEnds_->addItem(QCoreApplication::translate("TAnalyzeDialog", "CR LF (Windows)"),
                       static_cast<int>(tolkara::LineEnds::CrLf));
    lineEnds_->addItem(QCoreApplication::translate("TAnalyzeDialog", "LF (Unix)"),
                       static_cast<int>(tolkara::LineEnds::Lf));
    typeBox_ = convBox(105);
    typeBox_->setIconSize(QSize(16, 16));
    QPushButton* sourceBrowse = tolkara::MakeGlyphButton(
        this, 102, QCoreApplication::translate("TAnalyzeDialog", "&Browse..."), browse);
    QPushButton* destBrowse = tolkara::MakeGlyphButton(
        this, 104, QCoreApplication::translate("TAnalyzeDialog", "B&rowse..."), browse);
    settings_ = tolkara::MakeGlyphButton(
        this, 106, QCoreApplication::translate("TAnalyzeDialog", "&Settings..."),
        tolkara::AnalyzeIcon(QStringLiteral("settings")));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(
        label(QCoreApplication::translate("TAnalyzeDialog", "&Source file:"), sourceBox_), row, 0);
    grid->addWidget(sourceBox_, row, 1);
    grid->addWidget(sourceBrowse, row++, 2);
    grid->addWidget(label(QCoreApplication::translate("TAnalyzeDialog", "&Conversion:"), inConv_),
                    row, 0);
    grid->addWidget(inConv_, row++, 1, Qt::AlignLeft);
    grid->addWidget(line(), row++, 0, 1, 3);
    grid->addWidget(
        label(QCoreApplication::translate("TAnalyzeDialog", "&Destination file:"), destBox_), row,
        0);
    grid->addWidget(destBox_, row, 1);
    grid->addWidget(destBrowse, row++, 2);
    grid->addWidget(label(QCoreApplication::translate("TAnalyzeDialog", "Con&version:"), outConv_),
                    row, 0);
    grid->addWidget(outConv_, row++, 1, Qt::AlignLeft);
    grid->addWidget(label(QCoreApplication::translate("TAnalyzeDialog", "&Line ends:"), lineEnds_),
                    row, 0);
    grid->addWidget(lineEnds_, row++, 1, Qt::AlignLeft);
    grid->addWidget(line(), row++, 0, 1, 3);
    grid->addWidget(
        label(QCoreApplication::translate("TAnalyzeDialog", "&Analysis type:"), typeBox_), row, 0);
    grid->addWidget(typeBox_, row, 1, Qt::AlignLeft);
    grid->addWidget(settings_, row++, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    QPushButton* ok = tolkara::AddOkCancelRow(this, layout);

    connect(sourceBrowse, &QPushButton::clicked, this, &TAnalyzeDialog::BNSourceFileClicked);
    connect(destBrowse, &QPushButton::clicked, this, &TAnalyzeDialog::BNDestFileClicked);
    connect(settings_, &QPushButton::clicked, this, &TAnalyzeDialog::BNAnalyzeSettingsClicked);
    connect(ok, &QPushButton::clicked, this, &TAnalyzeDialog::BNOkClicked);
    SetupWindow();
    connect(typeBox_, &QComboBox::currentIndexChanged, this, &TAnalyzeDialog::CBNAnalyzeTypeChange);
}

void TAnalyzeDialog::SetupWindow() {
    FillComboBox(sourceBox_, source_, "SourceFile");
    FillComboBox(destBox_, destination_, "DestFile");
    lineEnds_->setCurrentIndex(lineEnds_->findData(static_cast<int>(tolkara::LoadLineEnds(file_))));

    QIcon icon = tolkara::AnalyzeIcon(QStringLiteral("analysis"));
    const QIcon selected = tolkara::AnalyzeIcon(QStringLiteral("analysis-selected"));
    for (const QSize& size : selected.availableSizes())
        icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    const int count = analyses_ ? analyses_->Size : 0;
    for (int i = 0; i < count; ++i) {
        const AnalyzeInfo* entry = (*analyses_)[i];
        typeBox_->addItem(
            icon, QCoreApplication::translate("Analyses", entry->Name ? entry->Name : ""), i);
    }

    // "Windows cyrillic" is the program's own encoding, which "No conversion" stands for.
    for (QComboBox* box : {inConv_, outConv_}) {
        for (JConv::Type type :
             {JConv::NoConv, JConv::DOSCyr, JConv::DOSRus, JConv::LatinCyr, JConv::UTF8})
            AddConv(type, box);
    }

    if (analyses_) {
        typeBox_->setCurrentIndex(analyses_->Current);
        if (const AnalyzeInfo* entry = (*analyses_)[analyses_->Current]; entry && entry->Analyzer) {
            SetConv(entry->Analyzer->InputConvType, inConv_);
            SetConv(entry->Analyzer->OutputConvType, outConv_);
        } else {
            SetConv(JConv::NoConv, inConv_);
            SetConv(JConv::NoConv, outConv_);
        }
    }
    CBNAnalyzeTypeChange();
}

void TAnalyzeDialog::FillComboBox(QComboBox* box, const char* name, const char* key) {
    std::string text = name ? name : "";
    if (text.empty())
        text = file_.ReadString(tolkara::kSection, key, std::string());
    auto* view = qobject_cast<QListView*>(box->view());
    for (int i = 0; i < tolkara::kHistorySize; ++i) {
        const std::string entry = file_.ReadString(
            tolkara::kSection, tolkara::HistoryKey(key, i).toStdString(), std::string());
        box->addItem(tolkara::ToQString(entry));
        // Every entry stays in the list, so that the history keeps its places; the empty
        // ones are just not shown in the drop-down.
        if (view && entry.empty())
            view->setRowHidden(i, true);
    }
    box->setCurrentIndex(-1);
    box->setEditText(tolkara::ToQString(text.substr(0, kNameSize - 1)));
}

void TAnalyzeDialog::SaveComboBox(QComboBox* box, char* name, const char* key) {
    const std::string text = tolkara::BoxText(box);
    if (name) {
        std::memcpy(name, text.data(), text.size());
        name[text.size()] = '\0';
    }
    file_.WriteString(tolkara::kSection, key, text);
    for (int i = 0; i < box->count(); ++i) {
        std::string item;
        tolkara::FromQString(box->itemText(i), item);
        if (item == text)
            return;  // already remembered: the history keeps its order
    }
    file_.WriteString(tolkara::kSection, tolkara::HistoryKey(key, 0).toStdString(), text);
    const int kept = std::min(box->count(), tolkara::kHistorySize - 1);
    for (int j = 0; j < kept; ++j) {
        std::string item;
        tolkara::FromQString(box->itemText(j), item);
        file_.WriteString(tolkara::kSection, tolkara::HistoryKey(key, j + 1).toStdString(), item);
    }
}

void TAnalyzeDialog::ExecuteFileOpenDialog(QComboBox* box, bool open) {
    tolkara::FileChoiceRequest request;
    request.Open = open;
    request.FileName = box->currentText().left(kNameSize - 1);
    const qsizetype cut = std::max(request.FileName.lastIndexOf(QLatin1Char('/')),
                                   request.FileName.lastIndexOf(QLatin1Char('\\')));
    request.Directory = cut >= 0 ? request.FileName.left(cut) : request.FileName;
    request.Filter =
        QCoreApplication::translate("TAnalyzeDialog", "Text Files (*.txt);;All Files (*)");
    request.DefaultSuffix = QStringLiteral("txt");
    QString chosen;
    if (tolkara::CurrentChooser().Choose(this, request, chosen))
        box->setEditText(chosen);
}

void TAnalyzeDialog::AddConv(JConv::Type type, QComboBox* box) {
    const JConv conv(JConv::NoConv, JConv::NoConv);
    box->addItem(QCoreApplication::translate("Encodings", conv.GetConvName(type)),
                 static_cast<int>(type));
}

void TAnalyzeDialog::SetConv(JConv::Type type, QComboBox* box) {
    const int index = box->findData(static_cast<int>(type));
    box->setCurrentIndex(index >= 0 ? index : 0);
}

JConv::Type TAnalyzeDialog::GetConv(QComboBox* box) {
    if (box->currentIndex() < 0)
        return JConv::NoConv;
    return static_cast<JConv::Type>(box->currentData().toInt());
}

void TAnalyzeDialog::BNSourceFileClicked() {
    ExecuteFileOpenDialog(sourceBox_, true);
}

void TAnalyzeDialog::BNDestFileClicked() {
    ExecuteFileOpenDialog(destBox_, false);
}

void TAnalyzeDialog::BNAnalyzeSettingsClicked() {
    AnalyzeInfo* entry = analyses_ ? (*analyses_)[typeBox_->currentIndex()] : nullptr;
    if (!entry)
        return;
    TAnalyzeOptionsEditor editor(this);
    entry->ExecuteOptionsDialog(&editor);
}

void TAnalyzeDialog::CBNAnalyzeTypeChange() {
    const AnalyzeInfo* entry = analyses_ ? (*analyses_)[typeBox_->currentIndex()] : nullptr;
    const BaseAnalyzer* analyzer = entry ? entry->Analyzer : nullptr;
    settings_->setEnabled(analyzer && analyzer->CanEdit());
    // The selections stay as shown; only whether they can be changed follows the analysis.
    inConv_->setEnabled(analyzer && analyzer->CanSetInConv());
    outConv_->setEnabled(analyzer && analyzer->CanSetOutConv());
}

void TAnalyzeDialog::BNOkClicked() {
    // A name the program's code page cannot hold is refused before anything is stored.
    for (QComboBox* box : {sourceBox_, destBox_}) {
        std::string text;
        if (!tolkara::InputToCp1251(this, box->currentText(), text, false)) {
            box->setFocus();
            return;
        }
        if (text.size() > static_cast<std::size_t>(kNameSize - 1)) {
            QMessageBox::critical(this, QStringLiteral("Error"),
                                  QStringLiteral("The file name is too long: %1 characters, "
                                                 "at most %2 are allowed.")
                                      .arg(static_cast<qulonglong>(text.size()))
                                      .arg(kNameSize - 1));
            box->setFocus();
            return;
        }
    }
    SaveComboBox(sourceBox_, source_, "SourceFile");
    SaveComboBox(destBox_, destination_, "DestFile");
    tolkara::SaveLineEnds(file_, static_cast<tolkara::LineEnds>(lineEnds_->currentData().toInt()));
    if (analyses_) {
        analyses_->SetCurrent(typeBox_->currentIndex());
        if (AnalyzeInfo* entry = (*analyses_)[analyses_->Current]; entry && entry->Analyzer) {
            // A box the analysis does not offer shows another analysis' choice: storing it
            // would change an encoding the user cannot see or set.
            if (entry->Analyzer->CanSetInConv())
                entry->Analyzer->InputConvType = GetConv(inConv_);
            if (entry->Analyzer->CanSetOutConv())
                entry->Analyzer->OutputConvType = GetConv(outConv_);
        }
    }
    accept();
}
