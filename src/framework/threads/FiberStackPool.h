#pragma once
// FiberStackPool: the stack allocator of the cooperative threads. Stacks have a
// guard page (an overflow faults at once) and a few of each size are kept for
// reuse when their thread ends, so that a thread started again and again (a
// worker that runs once per job) does not map and unmap a stack every time:
// unmapping makes the kernel flush the translation caches of every processor
// that runs one of the process's threads.
#include <boost/context/protected_fixedsize_stack.hpp>
#include <boost/context/stack_context.hpp>

#include <cstddef>
#include <map>
#include <vector>

namespace fw::detail {

class FiberStackPool {
public:
    explicit FiberStackPool(std::size_t size) : m_size(size) {}

    boost::context::stack_context allocate() {
        std::vector<boost::context::stack_context>& kept = Kept()[m_size];
        if (!kept.empty()) {
            const boost::context::stack_context sc = kept.back();
            kept.pop_back();
            return sc;
        }
        return boost::context::protected_fixedsize_stack(m_size).allocate();
    }

    void deallocate(boost::context::stack_context& sc) noexcept {
        std::vector<boost::context::stack_context>& kept = Kept()[m_size];
        if (kept.size() < kKeptPerSize) {
            kept.push_back(sc);
            return;
        }
        boost::context::protected_fixedsize_stack(m_size).deallocate(sc);
    }

private:
    static constexpr std::size_t kKeptPerSize = 4;
    // Never destroyed: a thread may end during the process's exit.
    static std::map<std::size_t, std::vector<boost::context::stack_context>>& Kept() {
        static auto* kept = new std::map<std::size_t, std::vector<boost::context::stack_context>>();
        return *kept;
    }
    std::size_t m_size;
};

} // namespace fw::detail
