/*
 * Converts a Variant's stored value to each framework kind and implements the equality and hashing
 * behind == and dictionary keys. Conversions dispatch on the held alternative with per-kind rules.
 * Equal and KeyHash both read values through ReadNumber, so numeric kinds and texts that are
 * wholly one number compare by value, exactly as Int64 when both sides are integral. KeyHash has
 * to give equal hashes to values that KeyEquals finds equal.
 */
#include "Variant.h"

#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace fw {

namespace {

// ok means the value reads as a number; integral means i holds it exactly, otherwise only d is
// used.
struct Number {
    bool ok = false;
    bool integral = false;
    Int64 i = 0;
    Double d = 0;
};

Number FromDouble(Double d) {
    Number n{true, false, 0, d};
    // The bounds are -2^63 inclusive and 2^63 exclusive, so the cast is defined; 3.0 becomes
    // integral 3, while 2.5 and 1e19 stay non-integral.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
        n.integral = true;
        n.i = static_cast<Int64>(d);
    }
    return n;
}

// A text that is wholly one number ("12", "-3.5", "1e3"), read exactly when
// it is an integer that fits in 64 bits.
Number WhollyNumber(std::string_view s) {
    // Most texts are not numbers: reject them before parsing.
    if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '-' || s[0] == '.')) return {};
    const char* b = s.data();
    const char* e = s.data() + s.size();
    Int64 i = 0;
    // Tried as an integer first so "9007199254740993" stays exact beyond double precision;
    // from_chars takes no leading space or '+'.
    auto ri = std::from_chars(b, e, i);
    if (ri.ec == std::errc() && ri.ptr == e) return {true, true, i, static_cast<Double>(i)};
    Double d = 0;
    // Next, fractions, exponents and integers past 64 bits are accepted as a finite double; "1e3"
    // becomes integral 1000.
    auto rd = std::from_chars(b, e, d, std::chars_format::general);
    if (rd.ec == std::errc() && rd.ptr == e && std::isfinite(d)) return FromDouble(d);
    return {};
}

} // namespace

Variant::Kind Variant::Type() const {
    // The cases are the positions of the alternatives in m_v and must follow its declaration
    // order; index 8 is Object.
    switch (m_v.index()) {
    case 0:
        return TypeNil;
    case 1:
        return TypeBoolean;
    case 2:
        return TypeInteger;
    case 3:
        return TypeInt64;
    case 4:
        return TypeDouble;
    case 5:
        return TypeString;
    case 6:
        return TypeColor;
    case 7:
        return TypeDate;
    default:
        return TypeObject;
    }
}

bool Variant::IsNumeric() const {
    return std::holds_alternative<bool>(m_v) || std::holds_alternative<Integer>(m_v) ||
           std::holds_alternative<Int64>(m_v) || std::holds_alternative<Double>(m_v) ||
           std::holds_alternative<Color>(m_v);
}

const void* Variant::ObjectAddress() const {
    const Object* o = std::get_if<Object>(&m_v);
    return o ? o->box->Address() : nullptr;
}

String Variant::StringValue() const {
    struct Visitor {
        String operator()(std::monostate) const { return {}; }
        String operator()(bool b) const { return CStr(b); }
        String operator()(Integer v) const { return Str(v); }
        String operator()(Int64 v) const { return Str(v); }
        String operator()(Double v) const { return Str(v); }
        String operator()(const String& v) const { return v; }
        String operator()(Color c) const {
            char buf[16];
            // Example: a colour with Value 0xFF8000 prints "&h00FF8000".
            std::snprintf(buf, sizeof buf, "&h00%06X", static_cast<unsigned>(c.Value()));
            return String(buf);
        }
        String operator()(const Date& d) const { return d.SQLDateTime(); }
        String operator()(const Object&) const { throw TypeMismatchException("Type mismatch"); }
    };
    return std::visit(Visitor{}, m_v);
}

Int64 Variant::Int64Value() const {
    struct Visitor {
        Int64 operator()(std::monostate) const { return 0; }
        Int64 operator()(bool b) const { return b ? 1 : 0; }
        Int64 operator()(Integer v) const { return v; }
        Int64 operator()(Int64 v) const { return v; }
        Int64 operator()(Double v) const { return ToInt64(v); }
        Int64 operator()(const String& v) const { return ValInt64(v); }
        Int64 operator()(Color c) const { return c.Value(); }
        Int64 operator()(const Date& d) const { return ToInt64(d.TotalSeconds()); }
        Int64 operator()(const Object&) const { throw TypeMismatchException("Type mismatch"); }
    };
    return std::visit(Visitor{}, m_v);
}

Integer Variant::IntegerValue() const {
    if (const Double* d = std::get_if<Double>(&m_v)) return ToInteger(*d);
    // Text saturates, so "5000000000" gives 2147483647.
    if (std::holds_alternative<String>(m_v)) {
        const Int64 n = Int64Value();
        if (n > INT32_MAX) return INT32_MAX;
        if (n < INT32_MIN) return INT32_MIN;
        return static_cast<Integer>(n);
    }
    // Example: Int64 4294967297 gives 1.
    return static_cast<Integer>(Int64Value()); // Int64 wraps, as 32-bit assignment does
}

Double Variant::DoubleValue() const {
    struct Visitor {
        Double operator()(std::monostate) const { return 0; }
        Double operator()(bool b) const { return b ? 1 : 0; }
        Double operator()(Integer v) const { return v; }
        Double operator()(Int64 v) const { return static_cast<Double>(v); }
        Double operator()(Double v) const { return v; }
        Double operator()(const String& v) const { return Val(v); }
        Double operator()(Color c) const { return c.Value(); }
        Double operator()(const Date& d) const { return d.TotalSeconds(); }
        Double operator()(const Object&) const { throw TypeMismatchException("Type mismatch"); }
    };
    return std::visit(Visitor{}, m_v);
}

Boolean Variant::BooleanValue() const {
    if (const bool* b = std::get_if<bool>(&m_v)) return *b;
    // Text is true when it is "True" or its numeric value is non-zero, so "2" is true.
    if (const String* s = std::get_if<String>(&m_v)) return *s == "True" || Val(*s) != 0;
    if (IsNull()) return false;
    if (std::holds_alternative<Date>(m_v) || IsObject()) throw TypeMismatchException("Type mismatch");
    return DoubleValue() != 0;
}

Color Variant::ColorValue() const {
    if (const Color* c = std::get_if<Color>(&m_v)) return *c;
    if (const String* s = std::get_if<String>(&m_v)) {
        std::string_view t = s->str();
        size_t skip =
            (t.size() > 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H')) ? 2 : (!t.empty() && t[0] == '#');
        if (skip) {
            UInt32 v = 0;
            // If nothing parses, v stays 0, so "#zz" gives Color(0); "#FFg" reads up to the first
            // non-hex character, giving 255.
            std::from_chars(t.data() + skip, t.data() + t.size(), v, 16);
            return Color(v);
        }
    }
    // Unprefixed text and the other kinds go through Int64Value, so "255" gives Color(255).
    return Color(static_cast<UInt32>(Int64Value()));
}

Date Variant::DateValue() const {
    if (const Date* d = std::get_if<Date>(&m_v)) return *d;
    if (IsNull()) throw NilObjectException("Nil object");
    if (const String* s = std::get_if<String>(&m_v)) {
        // Text is parsed onto a date at 0 total seconds, and a format failure is raised as a type
        // mismatch.
        Date d = Date::FromTotalSeconds(0);
        try {
            d.SQLDateTime(*s);
        } catch (UnsupportedFormatException&) {
            throw TypeMismatchException("Type mismatch");
        }
        return d;
    }
    if (std::holds_alternative<bool>(m_v) || IsObject()) throw TypeMismatchException("Type mismatch");
    return Date::FromTotalSeconds(DoubleValue());
}

namespace {
Number ReadNumber(const Variant& v) {
    // Boolean, Integer, Int64 and Color read exactly; Double goes through FromDouble; text counts
    // only when it is wholly a number; Nil, Date and Object are not numbers.
    switch (v.Type()) {
    case Variant::TypeBoolean:
    case Variant::TypeInteger:
    case Variant::TypeInt64:
    case Variant::TypeColor: {
        const Int64 i = v.Int64Value();
        return {true, true, i, static_cast<Double>(i)};
    }
    case Variant::TypeDouble:
        return FromDouble(v.DoubleValue());
    case Variant::TypeString:
        return WhollyNumber(v.TextView());
    default:
        return {};
    }
}
} // namespace

bool Variant::Equal(const Variant& a, const Variant& b, bool ignoreCase) {
    // The order matters: Nil, then object identity, then Date against Date only, so none of these
    // reach the numeric path.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsObject() || b.IsObject()) return a.ObjectAddress() == b.ObjectAddress();
    const Date* da = std::get_if<Date>(&a.m_v);
    const Date* db = std::get_if<Date>(&b.m_v);
    if (da || db) return da && db && *da == *db;
    const Number na = ReadNumber(a), nb = ReadNumber(b);
    // Examples: "12" == 12, true == 1, "1e3" == 1000; 3 against 3.5 compares the doubles 3.0 and
    // 3.5, and NaN never equals itself.
    if (na.ok && nb.ok) return na.integral && nb.integral ? na.i == nb.i : na.d == nb.d;
    // So "abc" does not equal 0, even though it converts to 0.
    if (a.IsNumeric() || b.IsNumeric()) return false; // a number and a text that is none
    const std::string_view sa = a.TextView(), sb = b.TextView();
    return ignoreCase ? String::Compare(sa, sb) == 0 : sa == sb;
}

size_t Variant::KeyHash() const {
    // Nil gets a fixed hash, and objects hash by address to match identity equality.
    if (IsNull()) return 0x9E3779B97F4A7C15ull;
    if (IsObject()) return std::hash<const void*>()(ObjectAddress());
    if (const Date* d = std::get_if<Date>(&m_v)) return std::hash<Double>()(d->TotalSeconds()) ^ 0x5A5A;
    const Number n = ReadNumber(*this);
    // Integral values hash as Int64, so 12, 12.0 and "12" hash alike, just as Equal matches them;
    // other numbers hash their double.
    if (n.ok) return n.integral ? std::hash<Int64>()(n.i) : std::hash<Double>()(n.d);
    // Texts that are not numbers use String::FoldedHash, to go with the case-ignoring comparison
    // of KeyEquals.
    return String::FoldedHash(TextView());
}

} // namespace fw
