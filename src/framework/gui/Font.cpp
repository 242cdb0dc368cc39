/*
 * Maps framework font names and sizes to QFonts, and measures text on one shared 72-dpi image so
 * that widths do not depend on the screen. FamilyFor turns a name into an installed family by
 * trying an installed match, then the substitute table, then the pinned family. Resolve combines
 * that family with a pixel size and style flags, and turns off kerning and hinting. The metric
 * functions all build their metrics against MeasuringDevice. The family-list functions query the
 * font database on every call.
 */
#include "framework/gui/Font.h"

#include "framework/core/FontSubstitutes.h"
#include "framework/core/Numbers.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <mutex>

namespace fw {

namespace {

// An empty name counts as "System", so a graphics with no font set gets the pinned family and the
// system size.
bool IsSystem(const String& name) {
    return name.empty() || name == "System";
}
bool IsSmallSystem(const String& name) {
    return name == "SmallSystem";
}

// Looks the name up in the installed families without regard to case and returns the installed
// spelling, or an empty string when nothing matches. The list is read only while it is empty, and
// the mutex guards that fill against concurrent callers.
QString InstalledFamily(const QString& wanted) {
    static std::mutex lock;
    static QStringList families;
    std::lock_guard<std::mutex> guard(lock);
    if (families.isEmpty()) families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
    return QString();
}

} // namespace

QString Font::FamilyFor(const String& name) {
    if (IsSystem(name) || IsSmallSystem(name)) return QString::fromLatin1(kPinnedFamily);
    QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    QString found = InstalledFamily(wanted);
    if (!found.isEmpty()) return found;
    // A name that is not installed is looked up in the substitute table. A substitute counts only
    // when its family is itself installed; otherwise the next matching entry is tried.
    for (const FontSubstitute& s : FontSubstitutes()) {
        if (wanted.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) {
            found = InstalledFamily(QLatin1String(s.family));
            if (!found.isEmpty()) return found;
        }
    }
    return QString::fromLatin1(kPinnedFamily);
}

Integer Font::DefaultSize(const String& name) {
    if (IsSystem(name)) return kSystemSize;
    if (IsSmallSystem(name)) return kSmallSystemSize;
    return kNamedFontSize;
}

QFont Font::Resolve(const String& name, Double size, Boolean bold, Boolean italic, Boolean underline) {
    QFont font(FamilyFor(name));
    // A size of 0 or below takes the name's default, so Resolve("System", 0) gives 13 px and
    // Resolve("Helvetica", 0) gives 12 px. A positive size that converts to less than one pixel is
    // raised to 1.
    int px = size > 0 ? ToInteger(size) : DefaultSize(name);
    font.setPixelSize(px < 1 ? 1 : px);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Widths are plain sums of advances, as the PDF writer measures them.
    font.setKerning(false);
    // Unhinted outlines give the same fractional advances on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPaintDevice* Font::MeasuringDevice() {
    // Built on the first call. A function-local static is initialised once even with concurrent
    // callers, and the image is kept for the life of the process so that metrics never refer to a
    // freed device.
    static QImage* device = [] {
        auto* img = new QImage(1, 1, QImage::Format_RGB32);
        img->setDotsPerMeterX(kDotsPerMeter72);
        img->setDotsPerMeterY(kDotsPerMeter72);
        return img;
    }();
    return device;
}

// Fractional metrics against the 72-dpi device, so a width here is in the same pixels that drawing
// uses.
Double Font::StringWidth(const QFont& font, const String& text) {
    QFontMetricsF fm(font, MeasuringDevice());
    return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

Integer Font::TextHeight(const QFont& font) {
    return QFontMetrics(font, MeasuringDevice()).height();
}

Integer Font::TextAscent(const QFont& font) {
    return QFontMetrics(font, MeasuringDevice()).ascent();
}

// Sorted without regard to case. FontCount and FontName read and sort this list again on every
// call, so their indices agree only while the installed fonts stay the same.
QStringList Font::Families() {
    QStringList list = QFontDatabase::families();
    list.sort(Qt::CaseInsensitive);
    return list;
}

Integer Font::FontCount() {
    return static_cast<Integer>(Families().size());
}

String Font::FontName(Integer index) {
    QStringList list = Families();
    // Indices are 0-based, and any index outside the list gives an empty string.
    if (index < 0 || index >= list.size()) return String();
    return String(list.at(index).toStdString());
}

} // namespace fw
