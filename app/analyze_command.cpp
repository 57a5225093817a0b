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
#include "app/settings_warning.h"
#include "app/text_convert.h"
#include "config/config_names.h"
#include "settings/reg_config_file.h"
#include "textio/encoding_guess.h"

namespace tolkara {

QString AnalyzeErrorText(int code) {
    switch (code) {
        case BaseAnalyzer::NotDefined:
            return QCoreApplication::translate("Analyze", "Analyze not defined yet");
        case BaseAnalyzer::SourceError:
            return QCoreApplication::translate("Analyze", "Cannot open source file");
        case BaseAnalyzer::DestinationError:
            return QCoreApplication::translate("Analyze", "Cannot open destination file");
        default:
            return QString();
    }
}

QString AnalyzeErrorText(int code, const BaseAnalyzer::Outcome& outcome) {
    if (code == BaseAnalyzer::DestinationError && outcome.WriteFailed)
        return QCoreApplication::translate("Analyze", "Cannot write destination file\n") +
               QString::fromLocal8Bit(outcome.Error.c_str());
    return AnalyzeErrorText(code);
}

QString LostCharactersText(unsigned long count) {
    return QStringLiteral(
               "%1 characters of the source cannot be represented in the chosen "
               "encodings and were written as \"?\".")
        .arg(count);
}

void OfferUtf8Source(QWidget* parent, AnalyzeInfo* entry, const char* source) {
    BaseAnalyzer* analyzer = entry ? entry->Analyzer : nullptr;
    if (!analyzer || !analyzer->CanSetInConv() ||
        !ShouldReadAsUtf8(analyzer->InputConvType, source))
        return;
    JConv names(JConv::NoConv, JConv::NoConv);
    const QString text = QStringLiteral(
                             "The source file looks like UTF-8 text, but it is read as \"%1\".\n"
                             "Read it as UTF-8?")
                             .arg(QString::fromLatin1(names.GetConvName(analyzer->InputConvType)));
    if (tolkara::ShowMessage(parent, QMessageBox::Question, QStringLiteral("Source encoding"), text,
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        analyzer->InputConvType = JConv::UTF8;
}

int ExecuteAnalyzeCommand(QWidget* parent) {
    char source[TAnalyzeDialog::kNameSize] = {};
    char destination[TAnalyzeDialog::kNameSize] = {};
    std::unique_ptr<AnalyzeInfoArray> analyses(CreateAnalyzeInfoArray());

    int result = 0;
    BaseAnalyzer::Outcome outcome;
    LineEnds lineEnds = LineEnds::CrLf;
    // The names are the program's text; the file system takes them in its own encoding.
    QByteArray sourcePath, destinationPath;
    {
        TRegConfigFile file(_AnalyzeConfigName);
        // A fresh installation reads and writes files in the locale's encoding.
        SetDefaultEncodings(*analyses, LocaleFileEncoding());
        analyses->Load(file);
        TAnalyzeDialog dialog(parent, analyses.get(), source, destination, file);
        if (dialog.exec() != QDialog::Accepted)
            return -1;  // options changed through Settings are dropped with the list
        sourcePath = QFile::encodeName(ToQString(source));
        destinationPath = QFile::encodeName(ToQString(destination));
        OfferUtf8Source(parent, (*analyses)[analyses->Current], sourcePath.constData());
        analyses->Save(file);
        lineEnds = LoadLineEnds(file);
        std::string error;
        if (!file.Sync(error))
            tolkara::WarnSettingsNotSaved(parent, error);
    }  // the settings are written out before the run

    {
        TProgressDialog progress(parent);
        progress.setWindowTitle(ToQString(source));
        progress.show();
        // The run blocks the event loop: let the dialog appear before it starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TEnterWordPrompt prompt(&progress);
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
        tolkara::ShowMessage(parent, QMessageBox::Critical,
                             QCoreApplication::translate("Analyze", "Error"),
                             QString::fromLocal8Bit(lineEndsError.c_str()), QMessageBox::Ok);
        return BaseAnalyzer::DestinationError;
    }
    const QString message = AnalyzeErrorText(result, outcome);
    if (!message.isEmpty())
        tolkara::ShowMessage(parent, QMessageBox::Critical,
                             QCoreApplication::translate("Analyze", "Error"), message,
                             QMessageBox::Ok);
    else if (result == BaseAnalyzer::Done && outcome.Lost > 0)
        tolkara::ShowMessage(parent, QMessageBox::Warning, QStringLiteral("Warning"),
                             LostCharactersText(outcome.Lost), QMessageBox::Ok);
    return result;
}

}  // namespace tolkara
