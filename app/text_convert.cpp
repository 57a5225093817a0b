#include "app/text_convert.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "app/message_box.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr char32_t kCombiningGrave = 0x0300;
constexpr char32_t kCombiningAcute = 0x0301;

}  // namespace

QString ToQString(std::string_view cp1251, bool accentedDisplay) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1251.size()));
    for (char ch : cp1251) {
        const auto c = static_cast<unsigned char>(ch);
        const auto vowel = static_cast<unsigned char>(GetNonAccented(ch));
        if (accentedDisplay && vowel != c) {
            out += QChar(static_cast<char16_t>(Cp1251ToUnicode(vowel)));
            out += QChar(static_cast<char16_t>(kCombiningAcute));
        } else {
            out += QChar(static_cast<char16_t>(Cp1251ToUnicode(c)));
        }
    }
    return out;
}

bool FromQString(const QString& text, std::string& out, QString* bad) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t cp : text.toUcs4()) {
        const int c = UnicodeToCp1251(cp);
        if (c < 0) {
            if (bad)
                *bad = QString::fromUcs4(&cp, 1);
            return false;
        }
        result += static_cast<char>(c);
    }
    out = std::move(result);
    return true;
}

bool SearchWordFromInput(const QString& text, std::string& out, QString* bad) {
    QString plain;
    for (char32_t cp : text.toUcs4()) {
        switch (cp) {
            case kCombiningAcute:
            case kCombiningGrave:
            case U'|':
                continue;
            case U'ѐ':
                cp = U'е';
                break;
            case U'ѝ':
                cp = U'и';
                break;
            case U'Ѐ':
                cp = U'Е';
                break;
            case U'Ѝ':
                cp = U'И';
                break;
            default:
                break;
        }
        plain += QString::fromUcs4(&cp, 1);
    }
    return FromQString(plain, out, bad);
}

QString UnsupportedCharacterMessage(const QString& bad) {
    const char32_t cp = bad.isEmpty() ? 0 : bad.toUcs4().value(0);
    const QString code =
        QStringLiteral("%1").arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("Input",
                                       "The character \"%1\" (U+%2) cannot be used: the dictionary "
                                       "knows only the letters of the Windows Cyrillic code page.")
        .arg(bad, code);
}

bool InputToCp1251(QWidget* parent, const QString& text, std::string& out, bool forSearch) {
    QString bad;
    const bool ok = forSearch ? SearchWordFromInput(text, out, &bad) : FromQString(text, out, &bad);
    if (!ok)
        tolkara::ShowMessage(parent, QMessageBox::Warning,
                             QCoreApplication::translate("Input", "Error"),
                             UnsupportedCharacterMessage(bad));
    return ok;
}

}  // namespace tolkara
