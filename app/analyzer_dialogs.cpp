#include "app/analyzer_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "analysis/freq_analyzer.h"
#include "analysis/group_freq_analyzer.h"
#include "analysis/latin_cyr_conversion.h"
#include "analysis/text_analyzer.h"
#include "analysis/unknown_words_analyzer.h"
#include "app/resource_id.h"

using tolkara::FindControl;

namespace {

template <class T>
T* Make(QWidget* parent, int id, const char* text) {
    auto* w = new T(QString::fromUtf8(text), parent);
    tolkara::SetResourceId(w, id);
    return w;
}

// OK (default) and Cancel below the dialog's controls; OK runs `ok`.
template <class F>
QHBoxLayout* OkCancel(QDialog* dialog, F ok) {
    auto* okButton = new QPushButton(dialog->style()->standardIcon(QStyle::SP_DialogOkButton),
                                     QStringLiteral("OK"), dialog);
    auto* cancel = new QPushButton(dialog->style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Cancel"), dialog);
    tolkara::SetResourceId(okButton, 1);
    tolkara::SetResourceId(cancel, 2);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(okButton);
    row->addWidget(cancel);
    return row;
}

QGroupBox* Group(QWidget* parent, const char* title, std::initializer_list<QWidget*> items) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : items) {
        w->setParent(box);
        layout->addWidget(w);
    }
    return box;
}

}  // namespace

// Text analysis.

TTextAnalyzeDialog::TTextAnalyzeDialog(QWidget* parent, TextAnalyzer& analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    tolkara::SetResourceId(this, 120);
    setWindowTitle(QStringLiteral("Options"));
    auto* forms = Make<QCheckBox>(this, 121, "Show &forms info");
    auto* stats = Make<QCheckBox>(this, 122, "Show s&tatistics");
    auto* unknown = Make<QCheckBox>(this, 123, "Show &unknown words");
    auto* mains = Make<QCheckBox>(this, 124, "Show &main forms");
    auto* extra = Make<QCheckBox>(this, 128, "Show &additional info");
    auto* code = Make<QRadioButton>(this, 125, "&Code");
    auto* shortDesc = Make<QRadioButton>(this, 126, "&Short");
    auto* longDesc = Make<QRadioButton>(this, 127, "&Long");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, "Output", {forms, stats, unknown, mains, extra}));
    layout->addWidget(Group(this, "Descriptions", {code, shortDesc, longDesc}));
    layout->addLayout(OkCancel(this, [this] { BNOkClicked(); }));

    forms->setChecked(analyzer.ShowFormsInfo);
    stats->setChecked(analyzer.ShowStatistics);
    unknown->setChecked(analyzer.ShowUnknownWords);
    mains->setChecked(analyzer.ShowMainForms);
    extra->setChecked(analyzer.ShowAdditionalInfo);
    (analyzer.DescType == 1   ? shortDesc
     : analyzer.DescType == 2 ? longDesc
                              : code)
        ->setChecked(true);
}

void TTextAnalyzeDialog::BNOkClicked() {
    analyzer_.ShowFormsInfo = FindControl<QCheckBox>(this, 121)->isChecked();
    analyzer_.ShowStatistics = FindControl<QCheckBox>(this, 122)->isChecked();
    analyzer_.ShowUnknownWords = FindControl<QCheckBox>(this, 123)->isChecked();
    analyzer_.ShowMainForms = FindControl<QCheckBox>(this, 124)->isChecked();
    analyzer_.ShowAdditionalInfo = FindControl<QCheckBox>(this, 128)->isChecked();
    for (int i = 0; i < 3; ++i) {
        if (FindControl<QRadioButton>(this, 125 + i)->isChecked()) {
            analyzer_.DescType = i;
            break;
        }
    }
    accept();
}

// Word frequency.

TFrequencyAnalyzeDialog::TFrequencyAnalyzeDialog(QWidget* parent, FreqAnalyzer& analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    tolkara::SetResourceId(this, 100);
    setWindowTitle(QStringLiteral("Options"));
    auto* none = Make<QRadioButton>(this, 101, "&No sorting");
    auto* byWord = Make<QRadioButton>(this, 102, "Sort by &word");
    auto* byHits = Make<QRadioButton>(this, 103, "Sort by &hits");
    auto* byUnique = Make<QRadioButton>(this, 104, "Sort by &unique hits");
    auto* ascending = Make<QCheckBox>(this, 105, "&Ascending");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, "Sorting", {none, byWord, byHits, byUnique}));
    layout->addWidget(ascending);
    layout->addLayout(OkCancel(this, [this] { BNOkClicked(); }));

    QRadioButton* sorts[] = {none, byWord, byHits, byUnique};
    const int sort = analyzer.SortType;
    sorts[sort >= 1 && sort <= 3 ? sort : 0]->setChecked(true);
    ascending->setChecked(analyzer.Ascending);
}

void TFrequencyAnalyzeDialog::BNOkClicked() {
    analyzer_.SortType = 0;
    for (int i = 1; i <= 3; ++i) {
        if (FindControl<QRadioButton>(this, 101 + i)->isChecked()) {
            analyzer_.SortType = i;
            break;
        }
    }
    analyzer_.Ascending = FindControl<QCheckBox>(this, 105)->isChecked();
    accept();
}

// Word occurrences.

TUnknownWordsAnalyzeDialog::TUnknownWordsAnalyzeDialog(QWidget* parent,
                                                       UnknownWordsAnalyzer& analyzer)
    : QDialog(parent), analyzer_(analyzer) {
    tolkara::SetResourceId(this, 110);
    setWindowTitle(QStringLiteral("Options"));
    auto* known = Make<QRadioButton>(this, 111, "&Known words");
    auto* unknown = Make<QRadioButton>(this, 112, "&Unknown words");
    auto* mains = Make<QCheckBox>(this, 113, "&Main forms only");
    auto* sort = Make<QCheckBox>(this, 114, "&Sort words");
    auto* lines = Make<QCheckBox>(this, 115, "&Line numbers");
    auto* dups = Make<QCheckBox>(this, 116, "&Duplicated words");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, "Search", {known, unknown, mains}));
    layout->addWidget(Group(this, "Output", {sort, lines, dups}));
    layout->addLayout(OkCancel(this, [this] { BNOkClicked(); }));
    connect(known, &QRadioButton::clicked, this, &TUnknownWordsAnalyzeDialog::BNKnowWordsClicked);
    connect(unknown, &QRadioButton::clicked, this, &TUnknownWordsAnalyzeDialog::BNKnowWordsClicked);

    (analyzer.KnownWords ? known : unknown)->setChecked(true);
    mains->setChecked(analyzer.MainFormsOnly);
    sort->setChecked(analyzer.SortWords);
    lines->setChecked(analyzer.OutputLineNumbers);
    dups->setChecked(analyzer.OutputDuplicatedWords);
    BNKnowWordsClicked();
}

void TUnknownWordsAnalyzeDialog::BNKnowWordsClicked() {
    // Main forms make sense only when known words are listed.
    FindControl<QCheckBox>(this, 113)->setEnabled(
        FindControl<QRadioButton>(this, 111)->isChecked());
}

void TUnknownWordsAnalyzeDialog::BNOkClicked() {
    const bool known = FindControl<QRadioButton>(this, 111)->isChecked();
    analyzer_.KnownWords = known;
    analyzer_.MainFormsOnly = known && FindControl<QCheckBox>(this, 113)->isChecked();
    analyzer_.SortWords = FindControl<QCheckBox>(this, 114)->isChecked();
    analyzer_.OutputLineNumbers = FindControl<QCheckBox>(this, 115)->isChecked();
    analyzer_.OutputDuplicatedWords = FindControl<QCheckBox>(this, 116)->isChecked();
    accept();
}

// Latin conversion and word group frequency.

TPromptOptionDialog::TPromptOptionDialog(QWidget* parent, bool& promptUnknownWords)
    : QDialog(parent), prompt_(promptUnknownWords) {
    tolkara::SetResourceId(this, 130);
    setWindowTitle(QStringLiteral("Options"));
    auto* box = Make<QCheckBox>(this, 131, "Prompt for unknown words");
    box->setChecked(prompt_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(OkCancel(this, [this] { BNOkClicked(); }));
}

void TPromptOptionDialog::BNOkClicked() {
    prompt_ = FindControl<QCheckBox>(this, 131)->isChecked();
    accept();
}

TLatinCyrConversionDialog::TLatinCyrConversionDialog(QWidget* parent,
                                                     LatinCyrConversionOptions& analyzer)
    : TPromptOptionDialog(parent, analyzer.PromptUnknownWords) {}

TGroupFrequencyAnalyzeDialog::TGroupFrequencyAnalyzeDialog(QWidget* parent,
                                                           GroupFreqAnalyzer& analyzer)
    : TPromptOptionDialog(parent, analyzer.PromptUnknownWords) {}

// The editor.

bool TAnalyzerOptionsEditor::EditTextAnalyzer(TextAnalyzer& analyzer) {
    return TTextAnalyzeDialog(parent_, analyzer).exec() == QDialog::Accepted;
}

bool TAnalyzerOptionsEditor::EditFreqAnalyzer(FreqAnalyzer& analyzer) {
    return TFrequencyAnalyzeDialog(parent_, analyzer).exec() == QDialog::Accepted;
}

bool TAnalyzerOptionsEditor::EditUnknownWordsAnalyzer(UnknownWordsAnalyzer& analyzer) {
    return TUnknownWordsAnalyzeDialog(parent_, analyzer).exec() == QDialog::Accepted;
}

bool TAnalyzerOptionsEditor::EditLatinCyrConversion(LatinCyrConversionOptions& analyzer) {
    return TLatinCyrConversionDialog(parent_, analyzer).exec() == QDialog::Accepted;
}

bool TAnalyzerOptionsEditor::EditGroupFreqAnalyzer(GroupFreqAnalyzer& analyzer) {
    return TGroupFrequencyAnalyzeDialog(parent_, analyzer).exec() == QDialog::Accepted;
}
