/*
 * Holds the parser thread's page queue: AddQueue appends and starts the thread when idle, and
 * NextQueue pops the newest page.
 */
#include "ThreadParseSEResult.h"

void ThreadParseSEResult::AddQueue(std::shared_ptr<QKeywords> item) {
    myQueues.push_back(std::move(item));
    if (State() != Running) Run();
}

std::shared_ptr<QKeywords> ThreadParseSEResult::NextQueue() {
    if (myQueues.empty()) return nullptr;
    auto item = std::move(myQueues.back());
    myQueues.pop_back();
    return item;
}
