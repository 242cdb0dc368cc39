// Numbers, Booleans, dates and data of the in-process Core Foundation.
#include "CFRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace macos {

using namespace cfdetail;

namespace {

// The stored kind of a type code: 1-4 signed integers of 1, 2, 4, 8 bytes;
// 5 and 6 floats of 4 and 8 bytes; 0 for a code that names no number type.
CFIndex CanonicalType(CFIndex type) {
    // Several codes share one stored kind. Codes 3, 9, 10 and 14 all become 3, the 4-byte signed
    // integer. Any other code, 0 included, gives 0.
    switch (type) {
    case 1:
    case 7:
        return 1;
    case 2:
    case 8:
        return 2;
    case 3:
    case 9:
    case 10:
    case 14:
        return 3;
    case 4:
    case 11:
        return 4;
    case 5:
    case 12:
        return 5;
    case 6:
    case 13:
        return 6;
    default:
        return 0;
    }
}

template <typename T> T Load(const void* p) {
    T v;
    // memcpy reads through the untyped pointer with no alignment or aliasing demands.
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void Store(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Truncates toward zero and saturates at the type's limits (NaN gives 0).
template <typename T> T Saturate(double d) {
    if (std::isnan(d)) return 0;
    // The comparisons are done in double. For int64 the max rounds up to 2^63, so any double at or
    // above it saturates instead of overflowing the cast. Saturate<int8_t>(300.7) gives 127 and
    // Saturate<int8_t>(-3.9) gives -3.
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

// Clamps in 64 bits before narrowing, so 70000 read as int16 gives 32767.
template <typename T> T Saturate(std::int64_t v) {
    return static_cast<T>(
        std::clamp<std::int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Only kinds 5 and 6 keep their value in real; every other kind uses integer.
bool IsFloat(const CFObjectRecord& n) {
    return n.numberType == 5 || n.numberType == 6;
}

double AsDouble(const CFObjectRecord& n) {
    return IsFloat(n) ? n.real : static_cast<double>(n.integer);
}

// Gives null for data that is not mutable, so each editing call below does nothing on data made by
// CFDataCreate.
CFObjectRecord* MutableData(CFDataRef d) {
    auto* o = Objects().Find(d, CFTypeKind::Data);
    return o && o->isMutable ? o : nullptr;
}

// Pulls the range inside [0, size]. On 5 bytes, start 8 with length 10 becomes start 5 with length
// 0, and start 2 with length 10 becomes start 2 with length 3.
void ClampRange(size_t size, CFIndex& start, CFIndex& length) {
    CFIndex s = static_cast<CFIndex>(size);
    start = std::clamp<CFIndex>(start, 0, s);
    length = std::clamp<CFIndex>(length, 0, s - start);
}

} // namespace

// Converts the caller's value once, at creation. Every integer width is sign-extended into the
// 64-bit integer field, and floats are widened into real. A null valuePtr or an unknown code gives
// handle 0.
CFNumberRef CFNumberCreate(CFTypeRef, CFIndex type, const void* valuePtr) {
    CFIndex kind = CanonicalType(type);
    if (kind == 0 || !valuePtr) return 0;
    CFObjectRecord r;
    r.kind = CFTypeKind::Number;
    r.numberType = kind;
    switch (kind) {
    case 1:
        r.integer = Load<std::int8_t>(valuePtr);
        break;
    case 2:
        r.integer = Load<std::int16_t>(valuePtr);
        break;
    case 3:
        r.integer = Load<std::int32_t>(valuePtr);
        break;
    case 4:
        r.integer = Load<std::int64_t>(valuePtr);
        break;
    case 5:
        r.real = Load<float>(valuePtr);
        break;
    default:
        r.real = Load<double>(valuePtr);
        break;
    }
    return Objects().Add(std::move(r));
}

// Answers the stored kind (1-6), not the code passed at creation. A handle that is not a number
// gives 0.
CFIndex CFNumberGetType(CFNumberRef number) {
    auto* o = Objects().Find(number, CFTypeKind::Number);
    return o ? o->numberType : 0;
}

CFIndex CFNumberGetByteSize(CFNumberRef number) {
    // Indexed by the stored kind, with slot 0 covering non-numbers. A number made from code 13 is
    // stored as kind 6 and answers 8.
    static constexpr CFIndex kSizes[] = {0, 1, 2, 4, 8, 4, 8};
    return kSizes[CFNumberGetType(number)];
}

bool CFNumberIsFloatType(CFNumberRef number) {
    auto* o = Objects().Find(number, CFTypeKind::Number);
    return o && IsFloat(*o);
}

// Reads the value out as any requested kind, with saturation. A stored 300 read as a 1-byte
// integer gives 127, and a stored 2.9 read as a 4-byte integer gives 2. It still answers true when
// the value was clipped.
bool CFNumberGetValue(CFNumberRef number, CFIndex type, void* valuePtr) {
    auto* o = Objects().Find(number, CFTypeKind::Number);
    CFIndex kind = CanonicalType(type);
    if (!o || kind == 0 || !valuePtr) return false;
    double d = AsDouble(*o);
    bool f = IsFloat(*o);
    switch (kind) {
    case 1:
        Store(valuePtr, f ? Saturate<std::int8_t>(d) : Saturate<std::int8_t>(o->integer));
        break;
    case 2:
        Store(valuePtr, f ? Saturate<std::int16_t>(d) : Saturate<std::int16_t>(o->integer));
        break;
    case 3:
        Store(valuePtr, f ? Saturate<std::int32_t>(d) : Saturate<std::int32_t>(o->integer));
        break;
    case 4:
        // A stored integer already fits in 64 bits, so it is copied unchanged.
        Store(valuePtr, f ? Saturate<std::int64_t>(d) : o->integer);
        break;
    case 5:
        // Float targets take the double form, so a large 64-bit integer can lose precision here.
        Store(valuePtr, static_cast<float>(d));
        break;
    default:
        Store(valuePtr, d);
        break;
    }
    return true;
}

// Two integers compare exactly in 64 bits; if either side is a float, both compare as doubles. A
// missing handle, or NaN on either side, yields 0.
fw::Integer CFNumberCompare(CFNumberRef a, CFNumberRef b, void*) {
    auto* x = Objects().Find(a, CFTypeKind::Number);
    auto* y = Objects().Find(b, CFTypeKind::Number);
    if (!x || !y) return 0;
    if (!IsFloat(*x) && !IsFloat(*y)) return x->integer < y->integer ? -1 : (x->integer > y->integer ? 1 : 0);
    double p = AsDouble(*x), q = AsDouble(*y);
    return p < q ? -1 : (p > q ? 1 : 0);
}

bool CFBooleanGetValue(CFBooleanRef boolean) {
    auto* o = Objects().Find(boolean, CFTypeKind::Boolean);
    // A handle that is unknown or not a Boolean reads as false.
    return o && o->boolean;
}

CFDateRef CFDateCreate(CFTypeRef, CFAbsoluteTime at) {
    // NaN and infinities are refused with handle 0.
    if (!std::isfinite(at)) return 0;
    CFObjectRecord r;
    r.kind = CFTypeKind::Date;
    r.absoluteTime = at;
    return Objects().Add(std::move(r));
}

CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date) {
    auto* o = Objects().Find(date, CFTypeKind::Date);
    // An unknown handle reads as 0, the same as a date at the reference moment itself.
    return o ? o->absoluteTime : 0;
}

CFDataRef CFDataCreate(CFTypeRef, const unsigned char* bytes, CFIndex length) {
    // A negative length, or missing bytes with a positive length, gives 0. A zero length makes
    // empty data whatever bytes is.
    if (length < 0 || (length > 0 && !bytes)) return 0;
    CFObjectRecord r;
    r.kind = CFTypeKind::Data;
    if (length > 0) r.bytes.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    return Objects().Add(std::move(r));
}

CFDataRef CFDataCreateMutable(CFTypeRef allocator, CFIndex) {
    // A zero-length create always yields a record, so Find succeeds here. The capacity argument is
    // ignored.
    CFDataRef d = CFDataCreate(allocator, nullptr, 0);
    Objects().Find(d)->isMutable = true;
    return d;
}

CFDataRef CFDataCreateMutableCopy(CFTypeRef allocator, CFIndex, CFDataRef data) {
    auto* o = Objects().Find(data, CFTypeKind::Data);
    if (!o) return 0;
    std::string bytes = o->bytes;
    CFDataRef d = CFDataCreateMutable(allocator, 0);
    auto* copy = Objects().Find(d);
    copy->bytes = std::move(bytes);
    return d;
}

CFIndex CFDataGetLength(CFDataRef data) {
    auto* o = Objects().Find(data, CFTypeKind::Data);
    return o ? static_cast<CFIndex>(o->bytes.size()) : 0;
}

void CFDataGetBytes(CFDataRef data, CFIndex start, CFIndex length, unsigned char* buffer) {
    auto* o = Objects().Find(data, CFTypeKind::Data);
    if (!o || !buffer) return;
    ClampRange(o->bytes.size(), start, length);
    // Copies only the clamped range, so a start past the end copies nothing.
    std::memcpy(buffer, o->bytes.data() + start, static_cast<size_t>(length));
}

void CFDataAppendBytes(CFDataRef data, const unsigned char* bytes, CFIndex length) {
    auto* o = MutableData(data);
    if (o && bytes && length > 0)
        o->bytes.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

void CFDataDeleteBytes(CFDataRef data, CFIndex start, CFIndex length) {
    auto* o = MutableData(data);
    if (!o) return;
    ClampRange(o->bytes.size(), start, length);
    o->bytes.erase(static_cast<size_t>(start), static_cast<size_t>(length));
}

void CFDataSetLength(CFDataRef data, CFIndex length) {
    // Growing pads with zero bytes; shrinking drops the tail.
    if (auto* o = MutableData(data); o && length >= 0) o->bytes.resize(static_cast<size_t>(length), '\0');
}

void CFDataIncreaseLength(CFDataRef data, CFIndex extra) {
    if (auto* o = MutableData(data); o && extra > 0) o->bytes.append(static_cast<size_t>(extra), '\0');
}

// The clamped range is replaced by newLength bytes, so the data may grow or shrink. On 5 bytes,
// start 1 length 2 with 4 new bytes leaves 7.
void CFDataReplaceBytes(CFDataRef data, CFIndex start, CFIndex length, const unsigned char* bytes,
                        CFIndex newLength) {
    auto* o = MutableData(data);
    if (!o || newLength < 0 || (newLength > 0 && !bytes)) return;
    ClampRange(o->bytes.size(), start, length);
    // Zero new bytes is a plain deletion, so bytes may be null in that case.
    if (newLength == 0) {
        o->bytes.erase(static_cast<size_t>(start), static_cast<size_t>(length));
        return;
    }
    o->bytes.replace(static_cast<size_t>(start), static_cast<size_t>(length),
                     reinterpret_cast<const char*>(bytes), static_cast<size_t>(newLength));
}

} // namespace macos
