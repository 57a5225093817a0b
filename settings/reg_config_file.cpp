#include "settings/reg_config_file.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <limits>

#include "textutil/cp1251.h"

namespace {

QString& OverrideFileName() {
    static QString name;
    return name;
}

QString FromCp1251(const std::string& text) {
    return QString::fromStdString(tolkara::Cp1251ToUtf8(text));
}

std::string ToCp1251(const QString& text) {
    return tolkara::Utf8ToCp1251(text.toStdString());
}

// "Quillmore\Tolkara\V1.0\Analyze" -> ["Quillmore", "Tolkara", "V1.0", "Analyze"]
QStringList NameParts(const char* name) {
    return QString::fromLatin1(name ? name : "").split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// True unless `path` names something other than a plain file (a folder, a device).
bool IsRegularOrMissing(const QString& path) {
#ifdef Q_OS_WIN
    return !QFileInfo(path).isDir();
#else
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
#endif
}

}  // namespace

void TRegConfigFile::SetFileName(const QString& fileName) {
    OverrideFileName() = fileName;
}

QString TRegConfigFile::FileName() {
    if (!OverrideFileName().isEmpty())
        return OverrideFileName();
    const QString env = qEnvironmentVariable("TOLKARA_SETTINGS_FILE");
    if (!env.isEmpty())
        return env;
#ifdef Q_OS_WIN
    return QString();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillmore/Tolkara.ini");
#endif
}

TRegConfigFile::TRegConfigFile(const char* name) {
    const QStringList parts = NameParts(name);
    file_ = FileName();
    if (file_.isEmpty()) {
        settings_ = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\") + parts.join(QLatin1Char('\\')),
            QSettings::NativeFormat);
    } else if (IsRegularOrMissing(file_)) {
        // Never for a folder, a pipe or a device: reading a pipe blocks, and the save
        // would put a new file in the place of a device. settings_ then stays null.
        settings_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
        // The company and product name the file; the rest of the name is the group.
        prefix_ = parts.mid(2).join(QLatin1Char('/'));
        if (!prefix_.isEmpty())
            prefix_ += QLatin1Char('/');
    }
}

TRegConfigFile::~TRegConfigFile() {
    if (settings_)
        settings_->sync();
}

bool TRegConfigFile::Sync(std::string& error) {
    if (!settings_) {
        error = file_.toStdString() + ": not a regular file";
        return false;
    }
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            error = file_.toStdString() + ": the file cannot be written";
            return false;
        default:
            error = file_.toStdString() + ": the file is not a settings file";
            return false;
    }
}

QString TRegConfigFile::KeyPath(const std::string& section, const std::string& key) const {
    QString s = FromCp1251(section);
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return prefix_ + s + QLatin1Char('/') + FromCp1251(key);
}

bool TRegConfigFile::HasValue(const std::string& section, const std::string& key) const {
    return settings_ && settings_->contains(KeyPath(section, key));
}

QVariant TRegConfigFile::Value(const std::string& section, const std::string& key) const {
    return settings_ ? settings_->value(KeyPath(section, key)) : QVariant();
}

void TRegConfigFile::SetValue(const std::string& section, const std::string& key,
                              const QVariant& value) {
    if (settings_)
        settings_->setValue(KeyPath(section, key), value);
}

bool TRegConfigFile::GetInteger(const std::string& section, const std::string& key,
                                std::int32_t& value) const {
    const QVariant v = Value(section, key);
    switch (v.typeId()) {
        case QMetaType::QString: {
            // An INI file keeps numbers as text.
            const auto parsed = tolkara::ParseInteger(v.toString().toStdString());
            if (!parsed)
                return false;
            value = *parsed;
            return true;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            // The registry keeps 32-bit numbers; an unsigned one is taken bit for bit.
            if (!ok || n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::uint32_t>::max())
                return false;
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
            return true;
        }
        default:
            return false;
    }
}

bool TRegConfigFile::GetString(const std::string& section, const std::string& key,
                               std::string& value) const {
    const QVariant v = Value(section, key);
    switch (v.typeId()) {
        case QMetaType::QString:
            value = ToCp1251(v.toString());
            return true;
        case QMetaType::QStringList:
            // An INI line with unquoted commas reads as a list; its text is still the value.
            value = ToCp1251(v.toStringList().join(QLatin1Char(',')));
            return true;
        default:
            return false;
    }
}

bool TRegConfigFile::GetData(const std::string& section, const std::string& key,
                             std::vector<unsigned char>& value) const {
    const QVariant v = Value(section, key);
    if (v.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = v.toByteArray();
    value.assign(bytes.begin(), bytes.end());
    return true;
}

void TRegConfigFile::PutInteger(const std::string& section, const std::string& key,
                                std::int32_t value) {
    SetValue(section, key, value);
}

void TRegConfigFile::PutString(const std::string& section, const std::string& key,
                               const std::string& value) {
    SetValue(section, key, FromCp1251(value));
}

void TRegConfigFile::PutData(const std::string& section, const std::string& key,
                             const std::vector<unsigned char>& value) {
    SetValue(section, key,
             QByteArray(reinterpret_cast<const char*>(value.data()),
                        static_cast<qsizetype>(value.size())));
}
