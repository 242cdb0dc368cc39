/*
 * Implements every ReportSource query by returning a public member that a test sets directly.
 * Row-indexed queries go through Has and give an empty String or Variant for a row outside
 * sections, so tests can ask for rows past the end. Renderer callbacks only record what they were
 * given: files go into lastPreview and target, and each hand-back adds one to its counter.
 * RenderGraph draws nothing and GraphChart gives null.
 */
#pragma once
// A report source without a window: sections, dates, variables and
// appearance held in plain members, hand-backs counted.
#include "reports/render/ReportSource.h"
#include "reports/render/SaveProgressIndicator.h"

#include "filters/FilterDetails.h"
#include "preferences/TransportableDictionary.h"

#include "framework/threads/CriticalSection.h"

#include <vector>

namespace reportstest {

struct ModelSection {
    fw::Ref<FilterDetails> section;
    fw::String title;
    fw::String dateText;
    fw::Variant dateTag;
};

class ModelSource : public ReportSource {
public:
    // Row i of every Section query reads entry i; tests may replace the whole vector to give
    // sections chosen date tags.
    std::vector<ModelSection> sections;
    fw::Int64 siteId = 0;
    fw::Array<fw::Date> dates;
    fw::Dictionary variables;
    fw::Ref<fw::Picture> defaultPicture;
    // Created up front so a test can store values without making the dictionary first;
    // ReportAppearance hands out this same reference.
    fw::Ref<TransportableDictionary> appearance = fw::New<TransportableDictionary>();
    bool useHeader = false, useFooter = false;
    fw::Ref<fw::StyledText> header, footer;
    bool stop = false;
    fw::CriticalSection lock;
    SaveProgressIndicator* progress = nullptr;
    fw::FolderItem lastPreview, target;
    // Calls of RenderWritten, RenderStopped and ClosePreviewDocument, one each, so a test can
    // check which hand-backs a render made.
    int written = 0, stopped = 0, closed = 0;

    // The title is read from the section's FIltername, so s must not be null; the date tag is left
    // as an empty Variant.
    void Add(const fw::Ref<FilterDetails>& s, const fw::String& date = "3/8/24; 10:00 AM") {
        sections.push_back({s, s->FIltername, date, fw::Variant()});
    }

    fw::Integer SectionCount() override { return static_cast<fw::Integer>(sections.size()); }
    fw::Variant SectionTag(fw::Integer row) override {
        return Has(row) ? fw::Variant(sections[row].section) : fw::Variant();
    }
    fw::String SectionTitle(fw::Integer row) override { return Has(row) ? sections[row].title : fw::String(); }
    fw::String SectionDateText(fw::Integer row) override {
        return Has(row) ? sections[row].dateText : fw::String();
    }
    fw::Variant SectionDateTag(fw::Integer row) override { return Has(row) ? sections[row].dateTag : fw::Variant(); }
    fw::Int64 ReportSiteId() override { return siteId; }
    fw::Array<fw::Date> ReportDates() override { return dates; }
    fw::Dictionary ReportVariables() override { return variables; }
    fw::Ref<fw::Picture> ReportDefaultPicture() override { return defaultPicture; }
    fw::Ref<TransportableDictionary> ReportAppearance() override { return appearance; }
    fw::Boolean UseHeader() override { return useHeader; }
    fw::Boolean UseFooter() override { return useFooter; }
    fw::Ref<fw::StyledText> ReportHeader() override { return header; }
    fw::Ref<fw::StyledText> ReportFooter() override { return footer; }
    fw::Boolean StopRequested() override { return stop; }
    fw::CriticalSection* SectionLock() override { return &lock; }
    SaveProgressIndicator* ProgressIndicator() override { return progress; }
    void RenderGraph(fw::Integer) override {}
    chart::cRedarEda* GraphChart() override { return nullptr; }
    fw::FolderItem LastPreviewFile() override { return lastPreview; }
    void LastPreviewFile(const fw::FolderItem& file) override { lastPreview = file; }
    void RenderTarget(const fw::FolderItem& file) override { target = file; }
    void ClosePreviewDocument() override { ++closed; }
    void RenderWritten() override { ++written; }
    void RenderStopped() override { ++stopped; }

private:
    // True for 0 through size minus 1; with three sections, rows -1 and 3 both give false.
    bool Has(fw::Integer row) const { return row >= 0 && row < static_cast<fw::Integer>(sections.size()); }
};

} // namespace reportstest
