#pragma once
// The one implicit instance of a window class: Get() answers the live window,
// or builds and opens a new one when there is none or the last one closed.
//
//   WNDPreferences* WNDPreferences::Instance() {
//       static fw::ImplicitInstance<WNDPreferences> instance;
//       return instance.Get();
//   }
#include "Window.h"

namespace fw {

template <class T> class ImplicitInstance {
public:
    T* Get() {
        if (!Window::IsLive(m_window, m_serial)) {
            m_window = nullptr; // cleared first: the constructor may ask for the instance
            T* w = new T();
            m_window = w;
            m_serial = w->Serial();
            w->FinishOpening();
        }
        // A window that closed itself while opening is still answered once.
        return m_window;
    }
    // The live window, nullptr when none is open (never builds one).
    T* Peek() const { return IsOpen() ? m_window : nullptr; }
    Boolean IsOpen() const { return Window::IsLive(m_window, m_serial); }

private:
    T* m_window = nullptr;
    UInt64 m_serial = 0;
};

} // namespace fw
