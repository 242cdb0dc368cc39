/*
 * Keeps a process-wide table of zero-filled byte vectors keyed by integer handle numbers.
 * NewHandle takes the next unused non-zero number, and lookups by handle or by address search this
 * table.
 */
#include "MemoryManager.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace macos {

namespace {

struct Handles {
    std::unordered_map<Handle, std::vector<unsigned char>> blocks;
    Handle next = 1;
};

Handles& Table() {
    static Handles t;
    return t;
}

} // namespace

Handle NewHandle(fw::Integer size) {
    if (size < 0) return 0;
    Handles& t = Table();
    // After the counter wraps around, this skips 0 and any number still in use, so a live handle
    // is never handed out twice.
    while (t.next == 0 || t.blocks.count(t.next))
        ++t.next;
    Handle h = t.next++;
    t.blocks.emplace(h, std::vector<unsigned char>(static_cast<size_t>(size), 0));
    return h;
}

void DisposeHandle(Handle h) {
    Table().blocks.erase(h);
}

void HLock(Handle) {}
void HUnlock(Handle) {}

unsigned char* HandleData(Handle h) {
    auto& blocks = Table().blocks;
    auto it = blocks.find(h);
    // An empty vector gives null even though the handle itself is valid.
    return it == blocks.end() || it->second.empty() ? nullptr : it->second.data();
}

fw::Integer GetHandleSize(Handle h) {
    auto& blocks = Table().blocks;
    auto it = blocks.find(h);
    return it == blocks.end() ? 0 : static_cast<fw::Integer>(it->second.size());
}

fw::Integer GetPtrSize(const void* p) {
    if (!p) return 0;
    // Linear scan over every block. Only a block's first byte matches, so a pointer into the
    // middle of a block answers 0.
    for (auto& [h, block] : Table().blocks)
        if (!block.empty() && block.data() == p) return static_cast<fw::Integer>(block.size());
    return 0;
}

} // namespace macos
