#include "RTFCodec.h"

#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace fw::rtf {

namespace {

// Windows-1252 bytes 0x80...0x9F; the rest of the upper half is Latin-1.
constexpr uint16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

uint32_t FromCp1252(unsigned char b) {
    // 0x80-0x9F go through the table; every other byte value is already its own code point.
    return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b;
}

// 0 and any other value write no word, so the paragraph keeps the default that \pard sets; the
// reader maps \pard and \qj back to 0.
const char* AlignWord(Integer a) {
    switch (a) {
    case 1:
        return "\\ql";
    case 2:
        return "\\qc";
    case 3:
        return "\\qr";
    default:
        return "";
    }
}

// `tableEntry`: the text is a name in the font table, where a ";" ends the
// entry, so it goes out by its code and reads back as part of the name.
void AppendEscaped(std::string& out, std::string_view text, bool tableEntry = false) {
    size_t i = 0;
    char buf[32];
    while (i < text.size()) {
        const uint32_t cp = utf8::Next(text, i);
        if (cp & utf8::kInvalidFlag) {
            // An invalid UTF-8 byte is written as a \' hex escape of the low byte of the value
            // utf8::Next returns, which the reader decodes as Windows-1252.
            std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned>(cp & 0xFF));
            out += buf;
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(cp));
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == ';' && tableEntry) {
            // 59 is the code of ';', so the reader appends it to the name instead of ending the
            // entry.
            out += "\\u59?";
        } else if (cp >= 0x20 && cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x20) {
            // Other control characters carry nothing in a styled text.
        } else {
            auto put = [&](uint32_t unit) {
                std::snprintf(buf, sizeof buf, "\\u%d?", static_cast<int>(static_cast<int16_t>(unit)));
                out += buf;
            };
            if (cp > 0xFFFF) {
                put(0xD800 + ((cp - 0x10000) >> 10));
                put(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                put(cp);
            }
        }
    }
}

enum class Dest { Text, FontTable, ColorTable, Skip };

// The largest size taken from \fs (half-points): far beyond any real font,
// and small enough that the sizes derived from it never overflow.
constexpr int kMaxHalfPoints = 2 * 32767;

struct State {
    int font = -1;
    int size = 0; // half-points
    bool bold = false, italic = false, underline = false;
    int color = 0;
    int uc = 1;
    Dest dest = Dest::Text;
};

// Only consulted for the first control word of a group, so these words elsewhere are not treated
// as destinations.
bool IsSkippedDestination(std::string_view w) {
    static const char* const kSkip[] = {"stylesheet",
                                        "info",
                                        "pict",
                                        "header",
                                        "headerl",
                                        "headerr",
                                        "headerf",
                                        "footer",
                                        "footerl",
                                        "footerr",
                                        "footerf",
                                        "footnote",
                                        "fldinst",
                                        "object",
                                        "themedata",
                                        "colorschememapping",
                                        "latentstyles",
                                        "datastore",
                                        "xmlnstbl",
                                        "listtable",
                                        "listoverridetable",
                                        "rsidtbl",
                                        "generator",
                                        "mmathPr",
                                        "filetbl",
                                        "revtbl",
                                        "pgdsctbl",
                                        "template",
                                        "docvar",
                                        "bkmkstart",
                                        "bkmkend",
                                        "annotation",
                                        "atnid",
                                        "atnauthor",
                                        "comment",
                                        "private",
                                        "nonshppict",
                                        "shp"};
    return std::any_of(std::begin(kSkip), std::end(kSkip), [&](const char* s) { return w == s; });
}

class Reader {
public:
    explicit Reader(std::string_view data) : m_s(data) {}

    Document Run() {
        m_stack.push_back(State{});
        size_t& i = m_i;
        while (i < m_s.size()) {
            const char c = m_s[i++];
            if (c == '{') {
                // The copy is taken before push_back because growing the vector would invalidate a
                // reference into it.
                State copy = m_stack.back();
                m_stack.push_back(copy);
                m_groupStart = true;
                // Beyond 2000 levels of nesting, the group's content is ignored.
                if (m_stack.size() > 2000) m_stack.back().dest = Dest::Skip;
                continue;
            }
            if (c == '}') {
                // A font entry that lacks a closing ';' is still committed when its group closes.
                if (m_stack.back().dest == Dest::FontTable) CommitFont();
                // A '}' with no matching '{' never removes the outermost state.
                if (m_stack.size() > 1) m_stack.pop_back();
                m_skipChars = 0;
                m_groupStart = false;
                continue;
            }
            const bool atGroupStart = m_groupStart;
            m_groupStart = false;
            if (c == '\\') {
                ControlSymbol(atGroupStart);
                continue;
            }
            // Raw line ends in RTF are not text.
            if (c == '\r' || c == '\n') continue;
            Char(FromCp1252(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
        }
        CommitFont();
        // The last paragraph has no \par, so its alignment is added here; there is always one more
        // entry than paragraph breaks, as in the plain-text path.
        m_doc.alignments.push_back(m_lastAlign);
        Merge();
        return std::move(m_doc);
    }

private:
    State& S() { return m_stack.back(); }

    void ControlSymbol(bool atGroupStart) {
        if (m_i >= m_s.size()) return;
        const char c = m_s[m_i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            size_t start = m_i;
            while (m_i < m_s.size() &&
                   ((m_s[m_i] >= 'a' && m_s[m_i] <= 'z') || (m_s[m_i] >= 'A' && m_s[m_i] <= 'Z')))
                ++m_i;
            std::string_view word = m_s.substr(start, m_i - start);
            bool hasParam = false;
            long long param = 0;
            bool negative = false;
            // The parameter is an optional '-' and digits. Only the first ten digits count; the
            // rest are consumed. The result is clamped to the int range.
            if (m_i < m_s.size() && m_s[m_i] == '-') {
                negative = true;
                ++m_i;
            }
            int digits = 0;
            while (m_i < m_s.size() && m_s[m_i] >= '0' && m_s[m_i] <= '9') {
                if (digits++ < 10) param = param * 10 + (m_s[m_i] - '0');
                ++m_i;
                hasParam = true;
            }
            if (negative) param = -param;
            param = std::clamp<long long>(param, -2147483647LL, 2147483647LL);
            // One space after a control word only delimits it and is consumed.
            if (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
            Word(word, hasParam, static_cast<int>(param), atGroupStart);
            return;
        }
        ++m_i;
        switch (c) {
        case '\'': {
            int v = 0, n = 0;
            // Up to two hex digits, and fewer are accepted. The byte is also passed as `raw`, so
            // \'3b ends a table entry just as a plain ';' does.
            while (n < 2 && m_i < m_s.size() && std::isxdigit(static_cast<unsigned char>(m_s[m_i]))) {
                const char h = m_s[m_i++];
                v = v * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
                ++n;
            }
            Char(FromCp1252(static_cast<unsigned char>(v)), static_cast<unsigned char>(v));
            break;
        }
        case '\\':
        case '{':
        case '}':
            Char(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
            break;
        case '*':
            // "\*" marks the whole current group as ignorable, whatever destination follows.
            S().dest = Dest::Skip;
            break;
        case '~':
            // raw 0 keeps these from ever ending a table entry.
            Char(0xA0, 0);
            break;
        case '_':
            Char(0x2011, 0);
            break;
        case '\r':
        // A backslash before a raw line end starts a new paragraph.
        case '\n':
            Paragraph();
            break;
        default:
            break; // "\-" (optional hyphen) and unknown symbols
        }
    }

    void Word(std::string_view w, bool hasParam, int p, bool atGroupStart) {
        State& s = S();
        if (s.dest == Dest::Skip) return;
        if (w == "u") {
            // Negative parameters map back to 16 bits: -10179 gives 0xD83D. A high surrogate waits
            // for the low one that follows.
            uint32_t unit = static_cast<uint32_t>(p < 0 ? p + 65536 : p) & 0xFFFF;
            if (unit >= 0xD800 && unit < 0xDC00) {
                m_highSurrogate = unit;
            } else if (unit >= 0xDC00 && unit < 0xE000) {
                if (m_highSurrogate)
                    UnicodeChar(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                m_highSurrogate = 0;
            } else {
                UnicodeChar(unit);
            }
            m_skipChars = s.uc;
            return;
        }
        // Any other control word cancels fallback characters still owed.
        m_skipChars = 0;
        if (w == "fonttbl")
            s.dest = Dest::FontTable;
        else if (w == "colortbl")
            s.dest = Dest::ColorTable;
        else if (atGroupStart && IsSkippedDestination(w))
            s.dest = Dest::Skip;
        else if (s.dest == Dest::FontTable) {
            // \f opens a new font entry and commits the one before it. Words such as \fnil are
            // ignored, so "{\f0\fnil Arial;}" maps font 0 to "Arial".
            if (w == "f") {
                CommitFont();
                m_pendingFont = p;
                m_fontName.clear();
            }
        } else if (s.dest == Dest::ColorTable) {
            if (w == "red")
                m_rgb[0] = p;
            else if (w == "green")
                m_rgb[1] = p;
            else if (w == "blue")
                m_rgb[2] = p;
        } else if (w == "par" || w == "line")
            Paragraph();
        else if (w == "tab")
            Emit('\t');
        else if (w == "pard")
            SetAlign(0);
        else if (w == "ql")
            SetAlign(1);
        else if (w == "qc")
            SetAlign(2);
        else if (w == "qr")
            SetAlign(3);
        else if (w == "qj")
            SetAlign(0);
        else if (w == "plain") {
            // Resets character formatting only; uc and the destination stay.
            s.font = -1;
            s.size = 0;
            s.bold = s.italic = s.underline = false;
            s.color = 0;
        } else if (w == "f")
            s.font = p;
        else if (w == "fs")
            s.size = std::clamp(p, 0, kMaxHalfPoints);
        else if (w == "b")
            s.bold = !hasParam || p != 0;
        else if (w == "i")
            s.italic = !hasParam || p != 0;
        else if (w == "ulnone")
            s.underline = false;
        else if (w.substr(0, 2) == "ul" && w != "ulc")
            s.underline = !hasParam || p != 0;
        else if (w == "cf")
            s.color = p;
        else if (w == "uc")
            s.uc = std::clamp(p, 0, 10);
        else if (w == "emdash")
            Emit(0x2014);
        else if (w == "endash")
            Emit(0x2013);
        else if (w == "bullet")
            Emit(0x2022);
        else if (w == "lquote")
            Emit(0x2018);
        else if (w == "rquote")
            Emit(0x2019);
        else if (w == "ldblquote")
            Emit(0x201C);
        else if (w == "rdblquote")
            Emit(0x201D);
        else if (w == "emspace" || w == "enspace" || w == "qmspace")
            Emit(' ');
    }

    // A character from the data (`raw` is its byte, for the tables).
    void Char(uint32_t cp, unsigned char raw) {
        // Every character counts as a fallback, including ones from \' escapes.
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        State& s = S();
        if (s.dest == Dest::FontTable) {
            if (raw == ';')
                CommitFont();
            else if (cp >= 0x20) // control characters name nothing
                utf8::Append(m_fontName, cp);
        } else if (s.dest == Dest::ColorTable) {
            if (raw == ';') {
                // Clamped components are packed as 0xRRGGBB: \red255\green128\blue0; gives
                // 0xFF8000. The colortbl's leading ';' makes entry 0, which the writer leaves
                // empty.
                m_doc_colors.push_back(Color((static_cast<UInt32>(std::clamp(m_rgb[0], 0, 255)) << 16) |
                                             (static_cast<UInt32>(std::clamp(m_rgb[1], 0, 255)) << 8) |
                                             static_cast<UInt32>(std::clamp(m_rgb[2], 0, 255))));
                m_rgb[0] = m_rgb[1] = m_rgb[2] = 0;
            }
        } else if (s.dest == Dest::Text) {
            Emit(cp);
        }
    }

    // A character given by its code (\u): text, or part of a font's name.
    void UnicodeChar(uint32_t cp) {
        // Outside the font table, Emit drops the character unless the destination is text.
        if (S().dest == Dest::FontTable) {
            if (cp >= 0x20) utf8::Append(m_fontName, cp);
        } else {
            Emit(cp);
        }
    }

    void CommitFont() {
        // m_pendingFont is -1 when no entry is open, so repeated commits after a ';' do nothing;
        // names lose their leading and trailing spaces.
        if (m_pendingFont >= 0) {
            std::string name = m_fontName;
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            size_t lead = name.find_first_not_of(' ');
            m_fonts[m_pendingFont] = String(lead == std::string::npos ? std::string() : name.substr(lead));
        }
        m_pendingFont = -1;
        m_fontName.clear();
    }

    void SetAlign(Integer a) {
        m_align = a;
        m_lastAlign = a;
    }

    // Each break records the alignment the paragraph was given when \pard or \q.. set it.
    void Paragraph() {
        if (S().dest != Dest::Text) return;
        Emit('\n');
        m_doc.alignments.push_back(m_align);
    }

    void Emit(uint32_t cp) {
        if (S().dest != Dest::Text) return;
        // Control characters other than tab and line end carry nothing in a
        // styled text (the writer leaves them out as well).
        if (cp < 0x20 && cp != '\t' && cp != '\n') return;
        const State& s = S();
        m_lastAlign = m_align;
        // Runs are keyed on the raw state, not on the resolved font or colour; Merge later joins
        // states that resolve alike.
        const bool same = !m_doc.runs.empty() && m_lastKey.font == s.font && m_lastKey.size == s.size &&
                          m_lastKey.bold == s.bold && m_lastKey.italic == s.italic &&
                          m_lastKey.underline == s.underline && m_lastKey.color == s.color;
        if (!same) {
            StyleRun run;
            auto f = m_fonts.find(s.font);
            run.Font = f == m_fonts.end() ? String() : f->second;
            // Half-points round up to points: \fs23 gives 12.
            run.Size = (s.size + 1) / 2;
            run.Bold = s.bold;
            run.Italic = s.italic;
            run.Underline = s.underline;
            // Index 0 and indexes missing from the table give the default Color.
            run.TextColor = s.color > 0 && static_cast<size_t>(s.color) < m_doc_colors.size()
                                ? m_doc_colors[static_cast<size_t>(s.color)]
                                : Color();
            m_doc.runs.push_back(std::move(run));
            m_lastKey = s;
        }
        utf8::Append(m_doc.runs.back().Text.bytes(), cp);
    }

    // Adjacent runs of the same style (different source states may resolve alike).
    void Merge() {
        std::vector<StyleRun> merged;
        for (StyleRun& r : m_doc.runs) {
            if (!merged.empty() && merged.back().SameStyle(r))
                merged.back().Text += r.Text;
            else
                merged.push_back(std::move(r));
        }
        m_doc.runs = std::move(merged);
    }

    std::string_view m_s;
    size_t m_i = 0;
    std::vector<State> m_stack;
    bool m_groupStart = false;
    int m_skipChars = 0;
    uint32_t m_highSurrogate = 0;
    std::map<int, String> m_fonts;
    int m_pendingFont = -1;
    std::string m_fontName;
    int m_rgb[3] = {0, 0, 0};
    std::vector<Color> m_doc_colors;
    Integer m_align = 0, m_lastAlign = 0;
    State m_lastKey;
    Document m_doc;
};

} // namespace

std::string Write(const Document& doc) {
    std::vector<String> fonts;
    std::vector<Color> colors;
    // fontIndex is 0-based. colorIndex is 1-based because entry 0 is the empty entry that
    // "{\colortbl;" writes.
    auto fontIndex = [&](const String& f) {
        for (size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i].ExactEquals(f)) return i;
        fonts.push_back(f);
        return fonts.size() - 1;
    };
    auto colorIndex = [&](Color c) {
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == c) return i + 1;
        colors.push_back(c);
        return colors.size();
    };
    // Both tables are filled first so they can be written before the runs; the lookups in the run
    // loop then find existing entries.
    for (const StyleRun& r : doc.runs) {
        if (!r.Font.empty()) fontIndex(r.Font);
        if (r.TextColor != Color()) colorIndex(r.TextColor);
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    if (!fonts.empty()) {
        out += "{\\fonttbl";
        for (size_t i = 0; i < fonts.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil ";
            AppendEscaped(out, fonts[i].str(), true);
            out += ";}";
        }
        out += "}";
    }
    if (!colors.empty()) {
        out += "{\\colortbl;";
        for (Color c : colors)
            out += "\\red" + std::to_string(c.Red()) + "\\green" + std::to_string(c.Green()) + "\\blue" +
                   std::to_string(c.Blue()) + ";";
        out += "}";
    }
    size_t paragraph = 0;
    auto alignOf = [&](size_t p) { return p < doc.alignments.size() ? doc.alignments[p] : 0; };
    out += "\n\\pard";
    out += AlignWord(alignOf(0));
    for (const StyleRun& r : doc.runs) {
        // Each run starts from \plain, so no attribute carries over from the previous run.
        out += "\\plain";
        if (!r.Font.empty()) out += "\\f" + std::to_string(fontIndex(r.Font));
        // The size is doubled in 64 bits to give half-points.
        if (r.Size > 0) out += "\\fs" + std::to_string(static_cast<long long>(r.Size) * 2);
        if (r.Bold) out += "\\b";
        if (r.Italic) out += "\\i";
        if (r.Underline) out += "\\ul";
        if (r.TextColor != Color()) out += "\\cf" + std::to_string(colorIndex(r.TextColor));
        // The space ends the last control word, so text that starts with a letter or digit is not
        // read as part of it.
        out += " ";
        std::string_view text = r.Text.str();
        size_t start = 0, nl;
        while ((nl = text.find('\n', start)) != std::string_view::npos) {
            AppendEscaped(out, text.substr(start, nl - start));
            // A run "A\nB" with alignments {2, 3} writes "\pard\qc\plain A\par", then "\pard\qr
            // B". \pard leaves character formatting alone, so the run's style continues past the
            // break.
            out += "\\par\n\\pard";
            out += AlignWord(alignOf(++paragraph));
            out += " ";
            start = nl + 1;
        }
        AppendEscaped(out, text.substr(start));
    }
    out += "}";
    return out;
}

Document Read(std::string_view data) {
    size_t start = 0;
    while (start < data.size() &&
           (data[start] == ' ' || data[start] == '\r' || data[start] == '\n' || data[start] == '\t'))
        ++start;
    if (data.substr(start, 5) != "{\\rtf") {
        // Not RTF: the data as plain text (UTF-8 when valid, else Windows-1252).
        Document doc;
        std::string text;
        size_t i = 0;
        bool valid = true;
        // One invalid sequence anywhere makes the whole data read as Windows-1252, byte by byte.
        while (i < data.size() && valid)
            valid = !(utf8::Next(data, i) & utf8::kInvalidFlag);
        if (valid) {
            text = std::string(data);
        } else {
            for (unsigned char c : data)
                utf8::Append(text, FromCp1252(c));
        }
        std::string normalised;
        for (size_t k = 0; k < text.size(); ++k) {
            // CR and CR LF both become LF; other control characters except tab are dropped.
            if (text[k] == '\r') {
                if (k + 1 < text.size() && text[k + 1] == '\n') ++k;
                normalised.push_back('\n');
            } else if (static_cast<unsigned char>(text[k]) >= 0x20 || text[k] == '\t' || text[k] == '\n') {
                normalised.push_back(text[k]); // other control characters are no text
            }
        }
        // One alignment of 0 per line, so empty data still gets a single entry and no run.
        doc.alignments.assign(static_cast<size_t>(std::count(normalised.begin(), normalised.end(), '\n')) + 1,
                              0);
        if (!normalised.empty()) {
            StyleRun run;
            run.Text = String(std::move(normalised));
            doc.runs.push_back(std::move(run));
        }
        return doc;
    }
    // The leading white space is dropped, so the Reader starts at "{\rtf".
    return Reader(data.substr(start)).Run();
}

} // namespace fw::rtf
