/*
 * Stores owner and stack size; other members keep their declared defaults.
 */
#include "Fiber.h"

namespace fw::detail {

Fiber::Fiber(Thread* owner, std::size_t stackSize) : owner(owner), stackSize(stackSize) {}

Fiber::~Fiber() = default;

} // namespace fw::detail
