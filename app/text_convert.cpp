#include "app/text_convert.h"

#include <QMessageBox>

#include "textutil/cp1251.h"

namespace tolkara {
namespace {

// The accented display codes and the vowels they stand for (code page 1251 bytes).
struct AccentedCode {
    unsigned char code;
    unsigned char vowel;
};
constexpr AccentedCode kAccented[20] = {
    {0x80, 0xC0}, {0x8A, 0xC5}, {0x8C, 0xC8}, {0x8E, 0xCE}, {0x8F, 0xD3},
    {0x90, 0xDA}, {0x9A, 0xDB}, {0x9C, 0xDD}, {0x9E, 0xDE}, {0x9F, 0xDF},
    {0x88, 0xE0}, {0x98, 0xE5}, {0xA3, 0xE8}, {0xA5, 0xEE}, {0xB2, 0xF3},
    {0xB3, 0xFA}, {0xB4, 0xFB}, {0xBC, 0xFD}, {0xBD, 0xFE}, {0xBE, 0xFF},
};

constexpr char32_t kCombiningGrave = 0x0300;
constexpr char32_t kCombiningAcute = 0x0301;

int AccentedVowel(unsigned char c) {
    for (const AccentedCode& a : kAccented) {
        if (a.code == c)
            return a.vowel;
    }
    return -1;
}

}  // namespace

QString ToQString(std::string_view cp1251, bool accentedDisplay) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1251.size()));
    for (char ch : cp1251) {
        const auto c = static_cast<unsigned char>(ch);
        const int vowel = accentedDisplay ? AccentedVowel(c) : -1;
        if (vowel >= 0) {
            out += QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(vowel))));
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
    return QStringLiteral(
               "The character \"%1\" (U+%2) cannot be used: the dictionary "
               "knows only the letters of the Windows Cyrillic code page.")
        .arg(bad, code);
}

bool InputToCp1251(QWidget* parent, const QString& text, std::string& out, bool forSearch) {
    QString bad;
    const bool ok = forSearch ? SearchWordFromInput(text, out, &bad) : FromQString(text, out, &bad);
    if (!ok)
        QMessageBox::warning(parent, QStringLiteral("Error"), UnsupportedCharacterMessage(bad));
    return ok;
}

}  // namespace tolkara
