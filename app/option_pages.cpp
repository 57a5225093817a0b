/*
 * Pages of the options dialog: each fills its widgets from the Options singleton in SetupWindow
 * and writes them back in CleanupWindow. The found-forms and generated-forms pages share
 * TFormsPage, which maps five check boxes and a short/long radio pair onto one flag byte through
 * kPageBits. It starts from the stored byte, so bits it does not edit survive. Widgets are made
 * through Make, which tags each with a numeric resource id.
 */
#include "app/option_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "app/resource_id.h"
#include "settings/options.h"

namespace {

// T must take the text and the parent in that order, as QCheckBox, QRadioButton and QPushButton
// do.
template <class T>
T* Make(QWidget* parent, int id, const QString& text) {
    auto* w = new T(text, parent);
    tolkara::SetResourceId(w, id);
    return w;
}

// Only a full check counts; a partial state reads as off.
bool IsOn(const QCheckBox* box) {
    return box->checkState() == Qt::Checked;
}

// Index i here, in kTexts and in boxes_ names the same option, so the three must stay in one
// order.
constexpr unsigned char kPageBits[5] = {Options::kWordDesc, Options::kFormDesc,
                                        Options::kAdditionalInfo, Options::kAccents,
                                        Options::kRarity};

}  // namespace

// General.

TGeneralPage::TGeneralPage(QWidget* parent)
    : TPropertyPage(parent, 3, QCoreApplication::translate("Options", "General")) {
    accented_ =
        Make<QCheckBox>(this, 101, QCoreApplication::translate("Options", "&Accented font"));
    splash_ =
        Make<QCheckBox>(this, 102, QCoreApplication::translate("Options", "&Show splash screen"));
    alphabet_ =
        Make<QCheckBox>(this, 108, QCoreApplication::translate("Options", "Show alpha&bet view"));
    auto* font = Make<QPushButton>(this, 103, QCoreApplication::translate("Options", "&Font..."));
    connect(font, &QPushButton::clicked, this, &TGeneralPage::BnFontButtonClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(accented_);
    layout->addWidget(splash_);
    layout->addWidget(alphabet_);
    layout->addSpacing(8);
    layout->addWidget(font, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

// The first top-level TDictFrame is used. If its client is not a TDictMDIClient nothing happens,
// and no further frame is tried.
void TGeneralPage::BnFontButtonClicked() {
    // The font belongs to the dictionary window of the main frame.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<TDictFrame*>(w)) {
            if (auto* client = qobject_cast<TDictMDIClient*>(frame->GetClientWindow()))
                client->ExecuteFontDialog(this);
            return;
        }
    }
}

void TGeneralPage::SetupWindow() {
    const Options& o = Options::GetInstance();
    accented_->setChecked(o.AccentedFont());
    splash_->setChecked(o.ShowSplash());
    alphabet_->setChecked(o.ShowAlphabet());
}

void TGeneralPage::CleanupWindow() {
    Options& o = Options::GetInstance();
    o.SetAccentedFont(IsOn(accented_));
    o.SetShowSplash(IsOn(splash_));
    o.SetShowAlphabet(IsOn(alphabet_));
}

// Shared by the found-forms and generated-forms pages.

TFormsPage::TFormsPage(QWidget* parent, int dialogId, const QString& title, int firstId,
                       QLayout* extra)
    : TPropertyPage(parent, dialogId, title) {
    static const char* const kTexts[5] = {
        QT_TRANSLATE_NOOP("Options", "&Word description"),
        QT_TRANSLATE_NOOP("Options", "&Form description"),
        QT_TRANSLATE_NOOP("Options", "Additional word &information"),
        QT_TRANSLATE_NOOP("Options", "&Accents"),
        QT_TRANSLATE_NOOP("Options", "&Rarity information")};
    auto* layout = new QVBoxLayout(this);
    // The extra layout goes first, above the check boxes; TGeneratedPropertyPage relies on this.
    if (extra)
        layout->addLayout(extra);
    for (int i = 0; i < 5; ++i) {
        // Ids run from firstId: with 121, the boxes get 121 to 125, Short gets 126 and Long gets
        // 127.
        boxes_[i] =
            Make<QCheckBox>(this, firstId + i, QCoreApplication::translate("Options", kTexts[i]));
        layout->addWidget(boxes_[i]);
    }
    auto* group = new QGroupBox(QCoreApplication::translate("Options", "Descriptions"), this);
    short_ =
        Make<QRadioButton>(group, firstId + 5, QCoreApplication::translate("Options", "&Short"));
    long_ = Make<QRadioButton>(group, firstId + 6, QCoreApplication::translate("Options", "&Long"));
    // The radio buttons share the group box as parent, so they exclude each other.
    auto* radios = new QHBoxLayout(group);
    radios->addWidget(short_);
    radios->addWidget(long_);
    radios->addStretch(1);
    layout->addWidget(group);
    layout->addStretch(1);
}

void TFormsPage::ShowFlags(unsigned char flags) {
    for (int i = 0; i < 5; ++i)
        boxes_[i]->setChecked((flags & kPageBits[i]) != 0);
    // Exactly one radio button ends up checked: Short when the bit is set, otherwise Long.
    const bool isShort = (flags & Options::kShortDesc) != 0;
    short_->setChecked(isShort);
    long_->setChecked(!isShort);
}

unsigned char TFormsPage::ReadFlags(unsigned char flags) const {
    // Bits no page edits (Codes, bit 7) keep their values.
    for (int i = 0; i < 5; ++i)
        flags = IsOn(boxes_[i]) ? (flags | kPageBits[i]) : (flags & ~kPageBits[i]);
    // Long checked, or neither checked, clears kShortDesc.
    flags = short_->isChecked() ? (flags | Options::kShortDesc) : (flags & ~Options::kShortDesc);
    return flags;
}

// Found forms.

TFoundPropertyPage::TFoundPropertyPage(QWidget* parent)
    : TFormsPage(parent, 6, QCoreApplication::translate("Options", "Found forms"), 121) {}

void TFoundPropertyPage::SetupWindow() {
    ShowFlags(Options::GetInstance().FoundFlags());
}

void TFoundPropertyPage::CleanupWindow() {
    Options& o = Options::GetInstance();
    // The stored flags are passed in so the bits this page does not show come back unchanged.
    o.SetFoundFlags(ReadFlags(o.FoundFlags()));
}

// Generated forms.

TGeneratedPropertyPage::TGeneratedPropertyPage(QWidget* parent)
    : TFormsPage(parent, 5, QCoreApplication::translate("Options", "Generated forms"), 111,
                 new QVBoxLayout) {
    generate_ =
        Make<QCheckBox>(this, 110, QCoreApplication::translate("Options", "&Generate forms"));
    // Item 0 of the page layout is the extra layout the base added first, so the Generate box sits
    // above the five check boxes.
    static_cast<QVBoxLayout*>(layout()->itemAt(0)->layout())->addWidget(generate_);
}

void TGeneratedPropertyPage::SetupWindow() {
    const Options& o = Options::GetInstance();
    generate_->setChecked(o.GenerateForms());
    ShowFlags(o.GeneratedFlags());
}

void TGeneratedPropertyPage::CleanupWindow() {
    Options& o = Options::GetInstance();
    o.SetGenerateForms(IsOn(generate_));
    o.SetGeneratedFlags(ReadFlags(o.GeneratedFlags()));
}
