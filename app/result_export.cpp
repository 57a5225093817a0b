#include "app/result_export.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

#include "app/analyze_dialog.h"
#include "app/dict_list_window.h"
#include "app/message_box.h"

namespace tolkara {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TDictListWindow", text);
}

constexpr int kFoundImage = 2;

struct Row {
    bool found;
    QString word;
    QString description;
};

std::vector<Row> Rows(const TDictListWindow* list) {
    std::vector<Row> rows;
    for (int i = 0; i < list->GetResultsCount(); ++i) {
        rows.push_back({list->RowImage(i) == kFoundImage, list->CellText(i, 0).trimmed(),
                        list->CellText(i, 1).trimmed()});
    }
    return rows;
}

// The lemma from a title "Paradigm - word : description", for a file name.
QString SuggestedFileName(const QString& title) {
    QString name = title;
    const qsizetype dash = name.indexOf(QStringLiteral(" - "));
    if (dash >= 0)
        name = name.mid(dash + 3);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        name = name.left(colon);
    name = name.trimmed().replace(QLatin1Char('/'), QLatin1Char('_'));
    return (name.isEmpty() ? QStringLiteral("result") : name) + QStringLiteral(".txt");
}

void ReportError(QWidget* parent, const QString& text) {
    tolkara::ShowMessage(parent, QMessageBox::Critical, Tr("Error"), text);
}

}  // namespace

QString ResultTitle(const TDictListWindow* list) {
    for (QWidget* w = list->parentWidget(); w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w))
            return child->windowTitle();
    }
    return list->windowTitle();
}

QString ResultText(const TDictListWindow* list) {
    QString text = ResultTitle(list) + QLatin1Char('\n');
    for (const Row& row : Rows(list)) {
        text += row.found ? QStringLiteral("* ") : QStringLiteral("  ");
        text += row.word;
        if (!row.description.isEmpty())
            text += QStringLiteral(" : ") + row.description;
        text += QLatin1Char('\n');
    }
    return text;
}

QString ResultHtml(const TDictListWindow* list) {
    QString html = QStringLiteral(
                       "<html><body><h3>%1</h3><table cellspacing=\"0\" "
                       "cellpadding=\"3\">")
                       .arg(ResultTitle(list).toHtmlEscaped());
    for (const Row& row : Rows(list)) {
        // Found forms in bold, as the marked rows of the window.
        const QString word = row.found ? QStringLiteral("<b>%1</b>").arg(row.word.toHtmlEscaped())
                                       : row.word.toHtmlEscaped();
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(word, row.description.toHtmlEscaped());
    }
    return html + QStringLiteral("</table></body></html>");
}

bool SaveTextFile(const QString& path, const QString& text, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

void PrintResult(const TDictListWindow* list, QPrinter* printer) {
    QTextDocument document;
    document.setDefaultFont(list->font());
    document.setHtml(ResultHtml(list));
    document.print(printer);
}

bool CopyResult(const TDictListWindow* list) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(ResultText(list));
    return true;
}

bool SaveResult(TDictListWindow* list) {
    FileChoiceRequest request;
    request.Open = false;
    request.Directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (request.Directory.isEmpty())
        request.Directory = QDir::homePath();
    request.FileName = QDir(request.Directory).filePath(SuggestedFileName(ResultTitle(list)));
    request.Filter = Tr("Text Files (*.txt);;All Files (*)");
    request.DefaultSuffix = QStringLiteral("txt");
    QString chosen;
    if (!ChooseFile(list, request, chosen))
        return false;
    QString error;
    if (!SaveTextFile(chosen, ResultText(list), &error)) {
        ReportError(list, Tr("Cannot save %1: %2").arg(chosen, error));
        return false;
    }
    return true;
}

bool PrintResultWithDialog(TDictListWindow* list) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ResultTitle(list));
    QPrintDialog dialog(&printer, list);
    dialog.setWindowTitle(Tr("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintResult(list, &printer);
    return true;
}

void AddResultCommands(TDictListWindow* list) {
    struct Command {
        const char* text;
        QKeySequence keys;
        bool (*run)(TDictListWindow*);
    };
    const Command commands[] = {
        {QT_TRANSLATE_NOOP("TDictListWindow", "&Copy"), QKeySequence(QKeySequence::Copy),
         [](TDictListWindow* l) { return CopyResult(l); }},
        {QT_TRANSLATE_NOOP("TDictListWindow", "&Save as..."), QKeySequence(Qt::CTRL | Qt::Key_S),
         &SaveResult},
        {QT_TRANSLATE_NOOP("TDictListWindow", "&Print..."), QKeySequence(QKeySequence::Print),
         &PrintResultWithDialog},
    };
    for (const Command& c : commands) {
        auto* action = new QAction(Tr(c.text), list);
        action->setShortcut(c.keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        auto run = c.run;
        QObject::connect(action, &QAction::triggered, list, [list, run] { run(list); });
        list->addAction(action);
    }
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace tolkara
