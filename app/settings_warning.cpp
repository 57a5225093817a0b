#include "app/settings_warning.h"

#include "app/message_box.h"

namespace tolkara {

void WarnSettingsNotSaved(QWidget* parent, const std::string& error) {
    ShowMessage(
        parent, QMessageBox::Warning, QStringLiteral("Warning"),
        QStringLiteral("Cannot save the settings\n") + QString::fromLocal8Bit(error.c_str()));
}

}  // namespace tolkara
