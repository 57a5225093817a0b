#include "app/analyze_command.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <memory>

#include "analysis/analyze_info.h"
#include "analysis/base_analyzer.h"
#include "analysis/line_ends.h"
#include "app/analyze_dialog.h"
#include "app/enter_word_dialog.h"
#include "app/message_box.h"
#include "app/progress_dialog.h"
#include "app/text_convert.h"
#include "config/config_names.h"
#include "settings/reg_config_file.h"

namespace tolkara {

QString AnalyzeErrorText(int code) {
    switch (code) {
        case BaseAnalyzer::NotDefined:
            return QStringLiteral("Analyze not defined yet");
        case BaseAnalyzer::SourceError:
            return QStringLiteral("Cannot open source file");
        case BaseAnalyzer::DestinationError:
            return QStringLiteral("Cannot open destination file");
        default:
            return QString();
    }
}

QString AnalyzeErrorText(int code, const BaseAnalyzer::Outcome& outcome) {
    if (code == BaseAnalyzer::DestinationError && outcome.WriteFailed)
        return QStringLiteral("Cannot write destination file\n") +
               QString::fromLocal8Bit(outcome.Error.c_str());
    return AnalyzeErrorText(code);
}

int ExecuteAnalyzeCommand(QWidget* parent) {
    char source[TAnalyzeDialog::kNameSize] = {};
    char destination[TAnalyzeDialog::kNameSize] = {};
    std::unique_ptr<AnalyzeInfoArray> analyses(CreateAnalyzeInfoArray());

    int result = 0;
    BaseAnalyzer::Outcome outcome;
    LineEnds lineEnds = LineEnds::CrLf;
    {
        TRegConfigFile file(_AnalyzeConfigName);
        analyses->Load(file);
        TAnalyzeDialog dialog(parent, analyses.get(), source, destination, file);
        if (dialog.exec() != QDialog::Accepted)
            return -1;  // options changed through Settings are dropped with the list
        analyses->Save(file);
        lineEnds = LoadLineEnds(file);
    }  // the settings are written out before the run

    {
        TProgressDialog progress(parent);
        progress.setWindowTitle(ToQString(source));
        progress.show();
        // The run blocks the event loop: let the dialog appear before it starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TEnterWordPrompt prompt(&progress);
        // The names are the program's text; the file system takes them in its own encoding.
        const QByteArray sourcePath = QFile::encodeName(ToQString(source));
        const QByteArray destinationPath = QFile::encodeName(ToQString(destination));
        AnalyzeInfo* entry = (*analyses)[analyses->Current];
        result = entry ? entry->Perform(sourcePath.constData(), destinationPath.constData(),
                                        &prompt, &progress)
                       : BaseAnalyzer::NotDefined;
        if (entry && entry->Analyzer)
            outcome = entry->Analyzer->LastOutcome();
    }

    std::string lineEndsError;
    if (result == BaseAnalyzer::Done &&
        !ApplyLineEnds(QFile::encodeName(ToQString(destination)).toStdString(), lineEnds,
                       lineEndsError)) {
        tolkara::ShowMessage(parent, QMessageBox::Critical, QStringLiteral("Error"),
                             QString::fromLocal8Bit(lineEndsError.c_str()), QMessageBox::Ok);
        return BaseAnalyzer::DestinationError;
    }
    const QString message = AnalyzeErrorText(result, outcome);
    if (!message.isEmpty())
        tolkara::ShowMessage(parent, QMessageBox::Critical, QStringLiteral("Error"), message,
                             QMessageBox::Ok);
    return result;
}

}  // namespace tolkara
