#pragma once
// fw::Ref<T>: a shared object reference that may be nil. Reaching through a nil
// reference raises NilObjectException instead of crashing. Equality is
// identity ("that very object"). Interchangeable with std::shared_ptr.
// fw::WeakRef<T> is the non-owning form for back-pointers.
#include "RuntimeException.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace fw {

template <class T> class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : m_p(std::move(p)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(std::shared_ptr<U> p) : m_p(std::move(p)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_p(other.shared()) {}

    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    T* get() const noexcept { return m_p.get(); }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    bool IsNil() const noexcept { return !m_p; }

    const std::shared_ptr<T>& shared() const noexcept { return m_p; }
    operator const std::shared_ptr<T>&() const noexcept { return m_p; }
    template <class U>
    requires(std::is_convertible_v<T*, U*> && !std::is_same_v<T, U>) operator std::shared_ptr<U>() const {
        return m_p;
    }

    void reset() noexcept { m_p.reset(); }

    template <class U> friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.m_p; }

private:
    T& Deref() const {
        if (!m_p) throw NilObjectException("Nil object");
        return *m_p;
    }
    std::shared_ptr<T> m_p;
};

template <class T, class... Args> Ref<T> New(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The object as a T, or nil when it is not one.
template <class T, class U> Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

template <class T, class U> bool IsA(const Ref<U>& r) {
    return dynamic_cast<const T*>(r.get()) != nullptr;
}
template <class T, class U> bool IsA(const U* p) {
    return dynamic_cast<const T*>(p) != nullptr;
}

template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& r) : m_p(r.shared()) {}
    WeakRef(const std::shared_ptr<T>& p) : m_p(p) {}
    // Nil once the object is gone.
    Ref<T> Value() const { return Ref<T>(m_p.lock()); }
    bool IsNil() const { return m_p.expired(); }

private:
    std::weak_ptr<T> m_p;
};

// An Integer that tells live objects apart (the address folded to 32 bits).
inline Integer IdentityHash(const void* object) {
    const auto a = reinterpret_cast<std::uintptr_t>(object);
    return static_cast<Integer>(static_cast<std::uint32_t>(a >> 4) ^ static_cast<std::uint32_t>(a >> 36));
}
template <class T> Integer IdentityHash(const Ref<T>& r) {
    return IdentityHash(static_cast<const void*>(r.get()));
}
template <class T> Integer IdentityHash(const std::shared_ptr<T>& p) {
    return IdentityHash(static_cast<const void*>(p.get()));
}

} // namespace fw
