#include "app/property_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/resource_id.h"

TPropertyPage::TPropertyPage(QWidget* parent, int dialogId, const QString& title)
    : QWidget(parent), title_(title) {
    tolkara::SetResourceId(this, dialogId);
}

void TPropertyPage::EnsureSetUp() {
    if (setUp_)
        return;
    setUp_ = true;
    SetupWindow();
}

void TPropertyPage::Close() {
    if (setUp_)
        CleanupWindow();
}

void TPropertyPage::showEvent(QShowEvent* event) {
    EnsureSetUp();
    QWidget::showEvent(event);
}

TPropertySheet::TPropertySheet(QWidget* parent, const QString& caption) : QDialog(parent) {
    setWindowTitle(caption);
    tabs_ = new QTabWidget(this);
    // Every tab stays in sight: the sheet is made wide enough instead of scrolling them.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tolkara::SetResourceId(buttons->button(QDialogButtonBox::Ok), 1);
    tolkara::SetResourceId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void TPropertySheet::AddPage(TPropertyPage* page) {
    tabs_->addTab(page, page->Title());
}

void TPropertySheet::done(int result) {
    for (int i = 0; i < tabs_->count(); ++i) {
        if (auto* page = qobject_cast<TPropertyPage*>(tabs_->widget(i)))
            page->Close();
    }
    QDialog::done(result);
}
