#pragma once
// ThreadParseSEResult: the result-page parser thread with its queue of received
// pages. Pages are taken last in, first out: the page that arrived last is
// parsed first. Adding a page starts the thread unless it is running; a page
// added during a run joins that run.
#include "database/QKeywords.h"

#include "framework/threads/Thread.h"

#include <memory>
#include <vector>

class ThreadParseSEResult : public fw::Thread {
public:
    void AddQueue(std::shared_ptr<QKeywords> item);
    // The newest page, removed from the queue; null when the queue is empty.
    std::shared_ptr<QKeywords> NextQueue();

    size_t QueueCount() const { return myQueues.size(); }
    void ClearQueue() { myQueues.clear(); }

private:
    std::vector<std::shared_ptr<QKeywords>> myQueues;
};
