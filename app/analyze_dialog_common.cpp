#include "app/analyze_dialog_common.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QStyle>

#include "app/app_resources.h"
#include "app/resource_id.h"

static void InitAnalyzeQrc() {
    Q_INIT_RESOURCE(analyze);
}

namespace tolkara {

void InitAnalyzeResources() {
    static const bool done = [] {
        InitAnalyzeQrc();
        return true;
    }();
    (void)done;
}

QIcon AnalyzeIcon(const QString& name) {
    InitAnalyzeResources();
    const QString path = QStringLiteral(":/analyze/%1.svg").arg(name);
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(SvgPixmap(path, QSize(size, size)));
    return icon;
}

QPushButton* MakeGlyphButton(QWidget* parent, int id, const QString& text, const QIcon& icon) {
    auto* button = new QPushButton(icon, text, parent);
    SetResourceId(button, id);
    return button;
}

QPushButton* AddOkCancelRow(QDialog* dialog, QBoxLayout* layout) {
    QStyle* style = dialog->style();
    QPushButton* ok = MakeGlyphButton(dialog, 1, QCoreApplication::translate("Dialog", "OK"),
                                      style->standardIcon(QStyle::SP_DialogOkButton));
    QPushButton* cancel =
        MakeGlyphButton(dialog, 2, QCoreApplication::translate("Dialog", "Cancel"),
                        style->standardIcon(QStyle::SP_DialogCancelButton));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return ok;
}

}  // namespace tolkara
