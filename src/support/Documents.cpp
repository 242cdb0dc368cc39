/*
 * Creates the two file types lazily in shared pointers. Each accessor calls Initialize first, so
 * the next use after Release builds a fresh object, and the returned reference always follows the
 * stored pointer.
 */
#include "Documents.h"

namespace Documents {

namespace {
std::shared_ptr<fw::FileType> pTEXT;
std::shared_ptr<fw::FileType> pimage;
} // namespace

void Initialize() {
    if (!pTEXT) pTEXT = std::make_shared<fw::FileType>("TEXT", "txt", "TEXT", "????");
    if (!pimage) pimage = std::make_shared<fw::FileType>("IMAGE", ".jpg;.jpeg;.gif;.png", "????", "????");
}

void Release() {
    pTEXT.reset();
    pimage.reset();
}

const std::shared_ptr<fw::FileType>& TEXT() {
    Initialize();
    return pTEXT;
}

const std::shared_ptr<fw::FileType>& image() {
    Initialize();
    return pimage;
}

} // namespace Documents
