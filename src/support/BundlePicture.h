#pragma once
// A picture file of the bundle's resources folder, loaded on first use and
// kept for the rest of the run. While the folder or the file cannot be opened
// the answer is nil, and every later call tries again. Shows no message.
#include "framework/core/Ref.h"
#include "framework/gui/Picture.h"

class BundlePicture {
public:
    explicit BundlePicture(fw::String fileName) : m_fileName(std::move(fileName)) {}

    fw::Ref<fw::Picture> Get();
    const fw::String& FileName() const { return m_fileName; }
    // Drops the kept picture (shut-down).
    void Release() { m_picture = nullptr; }

private:
    fw::String m_fileName;
    fw::Ref<fw::Picture> m_picture;
};

// The application icon and the grey mask that gives it its transparency.
fw::Ref<fw::Picture> AppIcon();
fw::Ref<fw::Picture> AppIconMask();
