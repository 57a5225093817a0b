#include "app/font_convert.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "app/text_convert.h"
#include "settings/options.h"

namespace tolkara {
namespace {

constexpr int kDefaultCharSet = 1;
constexpr int kFfSwiss = 0x20;

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

}  // namespace

namespace {

// The display shows stress as a combining accent after the vowel. Shaped text puts that
// accent far above the line with some fonts (DejaVu Sans among them); unshaped, the
// accent glyph's own metrics place it over the vowel. Cyrillic and Latin need no other
// shaping.
void ForStressMarks(QFont& font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
}

}  // namespace

QFont FontFromLogFont(const LogFont& lf) {
    QFont font(ToQString(lf.faceName));
    ForStressMarks(font);
    if (lf.height != 0) {
        // A cell height includes the internal leading; about an eighth of it.
        const long h = std::labs(static_cast<long>(lf.height));
        const long pixels = lf.height < 0 ? h : std::max(1L, h * 7 / 8);
        font.setPixelSize(static_cast<int>(std::clamp(pixels, 1L, 400L)));
    }
    if (lf.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    return font;
}

LogFont LogFontFromFont(const QFont& font) {
    LogFont lf;
    if (font.pixelSize() > 0) {
        lf.height = -font.pixelSize();
    } else {
        lf.height = -static_cast<int>(std::lround(font.pointSizeF() * ScreenDpi() / 72.0));
    }
    lf.weight = static_cast<int>(font.weight());
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strikeOut = font.strikeOut() ? 1 : 0;
    lf.charSet = kDefaultCharSet;
    lf.pitchAndFamily = kFfSwiss;
    std::string face;
    if (!FromQString(font.family(), face))
        FromQString(QFontInfo(font).family(), face);
    lf.faceName = face.substr(0, LogFont::kFaceSize - 1);
    return lf;
}

QFont DefaultDisplayFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    ForStressMarks(font);
    return font;
}

QFont OptionsDisplayFont() {
    const Options& o = Options::GetInstance();
    return o.HasFont() ? FontFromLogFont(o.Font()) : DefaultDisplayFont();
}

}  // namespace tolkara
