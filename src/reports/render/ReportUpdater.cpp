/*
 * Thread body: calls the stored render function when one was given.
 */
#include "ReportUpdater.h"

ReportUpdater::ReportUpdater(std::function<void()> renderPreview)
    : m_renderPreview(std::move(renderPreview)) {}

void ReportUpdater::Event_Run() {
    if (m_renderPreview) m_renderPreview();
}
