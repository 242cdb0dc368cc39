#pragma once
// fw::Variant: a value of any framework kind (Nil, Boolean, Integer, Int64,
// Double, String, Color, Date) or a shared object.
//
// Equality (==): Nil equals Nil; objects by identity; numerically when both
// sides read as numbers (numeric kinds, and texts that are wholly one number,
// so "12" == 12 and 64-bit ids compare exactly); otherwise texts compare
// exactly. KeyEquals/KeyHash are the dictionary-key forms: the same, except
// that texts compare without regard to case.
#include "Color.h"
#include "Date.h"
#include "Ref.h"
#include "RuntimeException.h"
#include "String.h"

#include <concepts>
#include <memory>
#include <typeinfo>
#include <variant>

namespace fw {

class Variant {
public:
    // The framework's type codes.
    enum Kind : Integer {
        TypeNil = 0,
        TypeInteger = 2,
        TypeInt64 = 3,
        TypeDouble = 5,
        TypeDate = 7,
        TypeString = 8,
        TypeObject = 9,
        TypeBoolean = 11,
        TypeColor = 16,
    };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : m_v(v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Variant(T v) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(Integer))
            m_v = static_cast<Integer>(v);
        else
            m_v = static_cast<Int64>(v);
    }
    Variant(Double v) : m_v(v) {}
    Variant(float v) : m_v(static_cast<Double>(v)) {}
    Variant(const char* v) : m_v(String(v)) {}
    Variant(const String& v) : m_v(v) {}
    Variant(String&& v) : m_v(std::move(v)) {}
    Variant(Color v) : m_v(v) {}
    Variant(const Date& v) : m_v(v) {}
    template <class T> Variant(const std::shared_ptr<T>& p) {
        if (p) m_v = Object{std::make_shared<Box<T>>(p)};
    }
    template <class T> Variant(const Ref<T>& r) : Variant(r.shared()) {}

    Kind Type() const;
    bool IsNull() const { return m_v.index() == 0; }
    bool IsObject() const { return std::holds_alternative<Object>(m_v); }
    // True for the numeric kinds (Integer, Int64, Double, Color, Boolean).
    bool IsNumeric() const;

    // Conversions. Nil reads as "", 0, False; numeric text parses ("12abc" -> 12).
    // An object raises TypeMismatchException, except in StringValue of nothing else.
    String StringValue() const;
    Integer IntegerValue() const;
    Int64 Int64Value() const;
    Double DoubleValue() const;
    Boolean BooleanValue() const;
    Color ColorValue() const;
    // Nil raises NilObjectException; text is read as SQL date-time text
    // (TypeMismatchException when it is none); numbers are total seconds.
    Date DateValue() const;

    // The object as a T; nil for Nil; IllegalCastException when the value is
    // not an object or not a T. A T matches the object's own class and every
    // public base of the class it was stored as.
    template <class T> Ref<T> ObjectValue() const;
    template <class T> bool IsA() const;
    // The text of a String value (empty for other kinds).
    std::string_view TextView() const {
        const String* s = std::get_if<String>(&m_v);
        return s ? std::string_view(s->str()) : std::string_view();
    }
    // Address of the object (identity), null when the value is not one.
    const void* ObjectAddress() const;

    friend bool operator==(const Variant& a, const Variant& b) { return Equal(a, b, false); }
    bool KeyEquals(const Variant& other) const { return Equal(*this, other, true); }
    size_t KeyHash() const;

private:
    struct BoxBase {
        virtual ~BoxBase() = default;
        virtual const void* Address() const = 0;
        // Most-derived object and its type, for exact matches.
        virtual const void* DynamicAddress() const = 0;
        virtual const std::type_info& DynamicType() const = 0;
        // Throws the pointer with its static type, so that a catch clause can
        // convert it to any public base.
        [[noreturn]] virtual void ThrowPointer() const = 0;
        virtual std::shared_ptr<void> Owner() const = 0;
    };
    template <class T> struct Box final : BoxBase {
        explicit Box(std::shared_ptr<T> p) : p(std::move(p)) {}
        const void* Address() const override { return p.get(); }
        const void* DynamicAddress() const override {
            if constexpr (std::is_polymorphic_v<T>)
                return dynamic_cast<const void*>(p.get());
            else
                return p.get();
        }
        const std::type_info& DynamicType() const override {
            if constexpr (std::is_polymorphic_v<T>)
                return typeid(*p);
            else
                return typeid(T);
        }
        [[noreturn]] void ThrowPointer() const override { throw p.get(); }
        std::shared_ptr<void> Owner() const override {
            return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(p));
        }
        std::shared_ptr<T> p;
    };
    struct Object {
        std::shared_ptr<BoxBase> box;
    };

    template <class T> T* CastTo() const;
    static bool Equal(const Variant& a, const Variant& b, bool ignoreCase);

    std::variant<std::monostate, bool, Integer, Int64, Double, String, Color, Date, Object> m_v;
};

template <class T> T* Variant::CastTo() const {
    const Object* o = std::get_if<Object>(&m_v);
    if (!o) return nullptr;
    const BoxBase& box = *o->box;
    if (box.DynamicType() == typeid(T)) return static_cast<T*>(const_cast<void*>(box.DynamicAddress()));
    try {
        box.ThrowPointer();
    } catch (T* p) {
        return p;
    } catch (...) {
    }
    return nullptr;
}

template <class T> Ref<T> Variant::ObjectValue() const {
    if (IsNull()) return nullptr;
    T* p = CastTo<T>();
    if (!p) throw IllegalCastException("Illegal cast");
    return Ref<T>(std::shared_ptr<T>(std::get<Object>(m_v).box->Owner(), p));
}

template <class T> bool Variant::IsA() const {
    return CastTo<T>() != nullptr;
}

} // namespace fw

template <> struct std::hash<fw::Variant> {
    size_t operator()(const fw::Variant& v) const noexcept { return v.KeyHash(); }
};
