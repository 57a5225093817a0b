#include "app/about_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/resource_id.h"
#include "app/scrolling_bitmap.h"
#include "tolkara_version.h"

namespace {

QLabel* MakeLabel(QWidget* parent, int id, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    tolkara::SetResourceId(label, id);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

TDictAboutDlg::TDictAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Tolkara"));
    setModal(true);

    logo_ = new TScrollingBitmap(this, 108, QStringLiteral(":/bitmaps/logo.svg"),
                                 TScrollingBitmap::ScrollLeft);
    auto* name = MakeLabel(this, 101, Qt::AlignCenter);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    auto* subtitle = MakeLabel(this, 102, Qt::AlignCenter);
    auto* version = MakeLabel(this, 103, Qt::AlignCenter);
    auto* notice = MakeLabel(this, 104, Qt::AlignCenter);
    auto* link = MakeLabel(this, 105, Qt::AlignCenter);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto* roles = MakeLabel(this, 106, Qt::AlignLeft | Qt::AlignTop);
    auto* authors = MakeLabel(this, 107, Qt::AlignLeft | Qt::AlignTop);
    auto* licence = MakeLabel(this, 109, Qt::AlignLeft | Qt::AlignTop);
    licence->setWordWrap(true);
    licence->setOpenExternalLinks(true);
    licence->setTextInteractionFlags(Qt::TextBrowserInteraction);
    licence->setMinimumWidth(licence->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 34);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    tolkara::SetResourceId(ok, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(logo_, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* titles = new QVBoxLayout;
    titles->addWidget(name);
    titles->addWidget(subtitle);
    titles->addWidget(version);
    top->addLayout(titles, 1);
    top->addSpacing(logo_->width());

    auto* credits = new QHBoxLayout;
    credits->addWidget(roles);
    credits->addWidget(authors, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(notice);
    layout->addWidget(link);
    layout->addSpacing(8);
    layout->addLayout(credits);
    layout->addSpacing(8);
    layout->addWidget(licence);
    layout->addSpacing(8);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    SetupWindow();
}

void TDictAboutDlg::SetupWindow() {
    auto set = [this](int id, const QString& text) {
        tolkara::FindControl<QLabel>(this, id)->setText(text);
    };
    set(101, QStringLiteral("T o l k a r a"));
    set(102, tr("Dictionary of Bulgarian spelling and pronunciation"));
    set(103, tr("Version %1").arg(QStringLiteral(TOLKARA_VERSION)));
    set(104, tr("Made by the Tolkara project.\nFree to use and to share."));
    set(105, QStringLiteral("<a href=\"https://tolkara.example.org/\">tolkara.example.org</a>"));
    set(106, tr("Lexicography:\n\nComputational Linguistics:\n\nSoftware Implementation:"));
    set(107, tr("The Tolkara lexicographers\n\nThe Tolkara linguistics team\n\n"
                "The Tolkara developers"));
    // The licence of the program and of every source of the dictionary, as
    // data/README.md records them.
    set(109, tr("<p>Tolkara is free software: you may share and change it under the "
                "<a href=\"https://www.gnu.org/licenses/old-licenses/gpl-2.0.html\">GNU General "
                "Public License, version 2 or later</a>. It comes with no warranty.</p>"
                "<p>Dictionary data:</p><ul>"
                "<li>Lemmas and word forms: hunspell-bg by Anton Zinoviev, Borislav Mitev and "
                "Radostin Radnev (GPL-2).</li>"
                "<li>Stress of lemmas: Wiktionary contributors, through WikDict and FreeDict "
                "(<a href=\"https://creativecommons.org/licenses/by-sa/3.0/\">CC BY-SA "
                "3.0</a>).</li>"
                "<li>Inflection classes, descriptions, stress rules and predictions: the Tolkara "
                "project (GPL-2 or later).</li></ul>"));
}
