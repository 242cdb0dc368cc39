#pragma once
// fw::Clipboard: one object per use. Reading answers what the object was given,
// else what the system clipboard holds. Nothing reaches the system clipboard
// before Close (or the object's end); closing an object that was given nothing
// leaves the old content. Texts pass byte for byte, line ends included.
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <optional>

namespace fw {

class Picture;

class Clipboard {
public:
    Clipboard() = default;
    ~Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    String Text() const;
    void Text(const String& text) { m_text = text; }
    void SetText(const String& text) { m_text = text; }
    Boolean TextAvailable() const;

    Ref<fw::Picture> Picture() const;
    void Picture(const std::shared_ptr<fw::Picture>& picture) { m_picture = picture; }
    Boolean PictureAvailable() const;

    // Puts what this object was given on the system clipboard.
    void Close();

private:
    std::optional<String> m_text;
    std::shared_ptr<fw::Picture> m_picture;
    bool m_closed = false;
};

} // namespace fw
