#pragma once
// ReportSource: what the report writer reads from the window that composes a
// report, and the few hand-backs it makes at the end of a render. The reports
// window implements it; tests and benchmarks give a plain model.
//
// Section rows are read live: a row may disappear between two sections, so
// every row accessor answers nil or "" for a row that no longer exists.
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/core/StyledText.h"
#include "framework/core/Variant.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"

class SaveProgressIndicator;
class TransportableDictionary;
namespace chart {
class cRedarEda;
}
namespace fw {
class CriticalSection;
}

class ReportSource {
public:
    virtual ~ReportSource() = default;

    // --- Sections, one per row, in report order ---
    virtual fw::Integer SectionCount() = 0;
    // Column-0 tag of the row (the section's FilterDetails); nil past the end.
    virtual fw::Variant SectionTag(fw::Integer row) = 0;
    // Column-0 text: the title as the list shows it.
    virtual fw::String SectionTitle(fw::Integer row) = 0;
    // Column-1 text and tag: the check date as shown, and its index in Dates.
    virtual fw::String SectionDateText(fw::Integer row) = 0;
    virtual fw::Variant SectionDateTag(fw::Integer row) = 0;

    // --- The report ---
    virtual fw::Int64 ReportSiteId() = 0;
    // Newest first.
    virtual fw::Array<fw::Date> ReportDates() = 0;
    virtual fw::Dictionary ReportVariables() = 0;
    virtual fw::Ref<fw::Picture> ReportDefaultPicture() = 0;
    // Appearance settings of the current template; nil reads as all defaults.
    virtual fw::Ref<TransportableDictionary> ReportAppearance() = 0;
    virtual fw::Boolean UseHeader() = 0;
    virtual fw::Boolean UseFooter() = 0;
    virtual fw::Ref<fw::StyledText> ReportHeader() = 0;
    virtual fw::Ref<fw::StyledText> ReportFooter() = 0;

    // --- Render protocol ---
    // The stop request of the running preview render.
    virtual fw::Boolean StopRequested() = 0;
    // Held while one section is laid out; nil: no lock.
    virtual fw::CriticalSection* SectionLock() = 0;
    // The progress bar that listens to the write; nil: none.
    virtual SaveProgressIndicator* ProgressIndicator() = 0;
    // Brings the chart up to the graph section of `row` (nil chart: no graphs).
    virtual void RenderGraph(fw::Integer row) = 0;
    virtual chart::cRedarEda* GraphChart() = 0;

    // --- Files ---
    virtual fw::FolderItem LastPreviewFile() = 0;
    virtual void LastPreviewFile(const fw::FolderItem& file) = 0;
    // The file the latest render wrote or tried to write.
    virtual void RenderTarget(const fw::FolderItem& file) = 0;
    // Drops the document the preview shows, so that its file can be deleted.
    virtual void ClosePreviewDocument() = 0;
    // A render wrote its file: the preview shows it shortly.
    virtual void RenderWritten() = 0;
    // A render stopped for a newer one: a new render follows shortly.
    virtual void RenderStopped() = 0;
};

// The object a tag holds when it is a T; nil for anything else.
template <class T> fw::Ref<T> TagObject(const fw::Variant& tag) {
    return tag.IsA<T>() ? tag.ObjectValue<T>() : nullptr;
}
