#include "app/analyze_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "app/analyzer_dialogs.h"
#include "app/app_resources.h"
#include "app/resource_id.h"
#include "app/text_convert.h"
#include "config/config_file.h"

namespace {

constexpr char kSection[] = "Analyze";
constexpr int kNameLimit = 260;
constexpr int kHistory = 10;

TAnalyzeDialog::FileChooser& Chooser() {
    static TAnalyzeDialog::FileChooser chooser;
    return chooser;
}

QString RunFileDialog(QWidget* parent, bool open, const QString& initial) {
    QFileDialog dialog(parent);
    dialog.setNameFilters({QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // The folder is the name up to its last separator (the whole name without one).
    const int slash =
        std::max(initial.lastIndexOf(QLatin1Char('/')), initial.lastIndexOf(QLatin1Char('\\')));
    const QString folder = slash >= 0 ? initial.left(slash) : initial;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!initial.isEmpty())
        dialog.selectFile(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// Names are kept in the store in its code page; a name it cannot hold is not stored.
std::string Stored(const QString& name, bool* ok) {
    std::string out;
    *ok = tolkara::FromQString(name, out);
    return out;
}

QPushButton* Button(QWidget* parent, int id, const char* text, QStyle::StandardPixmap icon) {
    auto* b =
        new QPushButton(parent->style()->standardIcon(icon), QString::fromLatin1(text), parent);
    tolkara::SetResourceId(b, id);
    return b;
}

}  // namespace

void TAnalyzeDialog::SetFileChooser(FileChooser chooser) {
    Chooser() = std::move(chooser);
}

TAnalyzeDialog::TAnalyzeDialog(QWidget* parent, AnalyzeInfoArray* analyses, QString* source,
                               QString* destination, TConfigFile& file)
    : QDialog(parent),
      analyses_(analyses),
      source_(source),
      destination_(destination),
      file_(file) {
    tolkara::SetResourceId(this, 10);
    setWindowTitle(QStringLiteral("Analyze file"));
    auto fileBox = [this](int id) {
        auto* box = new QComboBox(this);
        tolkara::SetResourceId(box, id);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(kNameLimit);
        box->setMinimumContentsLength(40);
        return box;
    };
    auto listBox = [this](int id) {
        auto* box = new QComboBox(this);
        tolkara::SetResourceId(box, id);
        return box;
    };
    sourceBox_ = fileBox(101);
    destBox_ = fileBox(103);
    inConv_ = listBox(107);
    outConv_ = listBox(108);
    type_ = listBox(105);
    auto* browseSource = Button(this, 102, "&Browse...", QStyle::SP_DirOpenIcon);
    auto* browseDest = Button(this, 104, "B&rowse...", QStyle::SP_DirOpenIcon);
    auto* settings = Button(this, 106, "&Settings...", QStyle::SP_FileDialogDetailedView);
    auto* ok = Button(this, 1, "OK", QStyle::SP_DialogOkButton);
    auto* cancel = Button(this, 2, "Cancel", QStyle::SP_DialogCancelButton);
    ok->setDefault(true);
    connect(browseSource, &QPushButton::clicked, this, &TAnalyzeDialog::BNSourceFileClicked);
    connect(browseDest, &QPushButton::clicked, this, &TAnalyzeDialog::BNDestFileClicked);
    connect(settings, &QPushButton::clicked, this, &TAnalyzeDialog::BNAnalyzeSettingsClicked);
    connect(ok, &QPushButton::clicked, this, &TAnalyzeDialog::BNOkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(type_, &QComboBox::currentIndexChanged, this, &TAnalyzeDialog::CBNAnalyzeTypeChange);

    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    auto line = [this] {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    };
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(label("&Source file:", sourceBox_), row++, 0, 1, 2);
    grid->addWidget(sourceBox_, row, 0);
    grid->addWidget(browseSource, row++, 1);
    grid->addWidget(label("&Conversion:", inConv_), row++, 0, 1, 2);
    grid->addWidget(inConv_, row++, 0);
    grid->addWidget(line(), row++, 0, 1, 2);
    grid->addWidget(label("&Destination file:", destBox_), row++, 0, 1, 2);
    grid->addWidget(destBox_, row, 0);
    grid->addWidget(browseDest, row++, 1);
    grid->addWidget(label("Con&version:", outConv_), row++, 0, 1, 2);
    grid->addWidget(outConv_, row++, 0);
    grid->addWidget(line(), row++, 0, 1, 2);
    grid->addWidget(label("&Analysis type:", type_), row++, 0, 1, 2);
    grid->addWidget(type_, row, 0);
    grid->addWidget(settings, row++, 1);
    grid->setColumnStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    SetupWindow();
}

void TAnalyzeDialog::SetupWindow() {
    FillComboBox(sourceBox_, source_ ? *source_ : QString(), "SourceFile");
    FillComboBox(destBox_, destination_ ? *destination_ : QString(), "DestFile");
    const QIcon icon = tolkara::ToolbarIcon(11851);
    for (int i = 0; i < analyses_->Size; ++i) {
        const AnalyzeInfo* entry = (*analyses_)[i];
        type_->addItem(icon, tolkara::ToQString(entry && entry->Name ? entry->Name : ""));
    }
    // "Windows cyrillic" is the program's own encoding: "No conversion" stands for it.
    for (JConv::Type t :
         {JConv::NoConv, JConv::DOSCyr, JConv::DOSRus, JConv::LatinCyr, JConv::UTF8}) {
        AddConv(t, inConv_);
        AddConv(t, outConv_);
    }
    type_->setCurrentIndex(analyses_->Current);
    if (const AnalyzeInfo* entry = (*analyses_)[analyses_->Current]; entry && entry->Analyzer) {
        SetConv(entry->Analyzer->InputConvType, inConv_);
        SetConv(entry->Analyzer->OutputConvType, outConv_);
    } else {
        SetConv(JConv::NoConv, inConv_);
        SetConv(JConv::NoConv, outConv_);
    }
    CBNAnalyzeTypeChange();
}

void TAnalyzeDialog::FillComboBox(QComboBox* box, const QString& name, const char* key) {
    QString text = name;
    if (text.isEmpty())
        text = tolkara::ToQString(file_.ReadString(kSection, key, ""));
    for (int i = 0; i < kHistory; ++i)
        box->addItem(tolkara::ToQString(file_.ReadString(kSection, key + std::to_string(i), "")));
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void TAnalyzeDialog::SaveComboBox(QComboBox* box, QString* name, const char* key) {
    const QString text = box->currentText().left(kNameLimit);
    if (name)
        *name = text;
    bool ok = false;
    const std::string stored = Stored(text, &ok);
    if (!ok)
        return;
    file_.WriteString(kSection, key, stored);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text)
            return;  // already in the history: its place stays
    }
    // The new name becomes entry 0 and the older ones move down; entry 9 drops out.
    file_.WriteString(kSection, key + std::string("0"), stored);
    const int keep = std::min(box->count(), kHistory - 1);
    for (int j = 0; j < keep; ++j) {
        const std::string older = Stored(box->itemText(j), &ok);
        file_.WriteString(kSection, key + std::to_string(j + 1), ok ? older : std::string());
    }
}

void TAnalyzeDialog::ExecuteFileOpenDialog(QComboBox* box, bool open) {
    const QString initial = box->currentText().left(kNameLimit);
    const QString chosen =
        Chooser() ? Chooser()(this, open, initial) : RunFileDialog(this, open, initial);
    if (!chosen.isEmpty())
        box->setEditText(chosen);
}

void TAnalyzeDialog::AddConv(JConv::Type type, QComboBox* box) {
    const JConv conv(JConv::NoConv, JConv::NoConv);
    box->addItem(QString::fromLatin1(conv.GetConvName(type)), static_cast<int>(type));
}

void TAnalyzeDialog::SetConv(JConv::Type type, QComboBox* box) {
    const int index = box->findData(static_cast<int>(type));
    box->setCurrentIndex(index >= 0 ? index : 0);
}

JConv::Type TAnalyzeDialog::GetConv(QComboBox* box) const {
    return box->currentIndex() < 0 ? JConv::NoConv
                                   : static_cast<JConv::Type>(box->currentData().toInt());
}

void TAnalyzeDialog::BNSourceFileClicked() {
    ExecuteFileOpenDialog(sourceBox_, true);
}

void TAnalyzeDialog::BNDestFileClicked() {
    ExecuteFileOpenDialog(destBox_, false);
}

void TAnalyzeDialog::BNAnalyzeSettingsClicked() {
    if (AnalyzeInfo* entry = (*analyses_)[type_->currentIndex()]) {
        TAnalyzerOptionsEditor editor(this);
        entry->ExecuteOptionsDialog(&editor);
    }
}

void TAnalyzeDialog::CBNAnalyzeTypeChange() {
    const AnalyzeInfo* entry = (*analyses_)[type_->currentIndex()];
    const BaseAnalyzer* analyzer = entry ? entry->Analyzer : nullptr;
    tolkara::FindControl<QPushButton>(this, 106)->setEnabled(analyzer && analyzer->CanEdit());
    inConv_->setEnabled(analyzer && analyzer->CanSetInConv());
    outConv_->setEnabled(analyzer && analyzer->CanSetOutConv());
}

void TAnalyzeDialog::BNOkClicked() {
    SaveComboBox(sourceBox_, source_, "SourceFile");
    SaveComboBox(destBox_, destination_, "DestFile");
    analyses_->SetCurrent(type_->currentIndex());
    if (AnalyzeInfo* entry = (*analyses_)[analyses_->Current]; entry && entry->Analyzer) {
        // Taken from the boxes also when they are disabled.
        entry->Analyzer->InputConvType = GetConv(inConv_);
        entry->Analyzer->OutputConvType = GetConv(outConv_);
    }
    accept();
}
