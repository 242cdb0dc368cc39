// Load and save of a preferences file holding 1,000 filters and 200 report
// templates (goal: each under 50 ms), beside raw libxml2 parsing and writing
// the same document text.
#include "framework/core/RuntimeException.h"
#include "framework/files/SpecialFolder.h"
#include "framework/files/TextInputStream.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/Preferences.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableBinary.h"
#include "preferences/TransportableBoolean.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Records shaped like the application's: named text fields, one element each.
class BenchRecord : public TransportableItem {
public:
    BenchRecord(const char* element, int fields, int seed) : m_element(element) {
        // Fields are named Field0, Field1, …; e.g. seed 5, field 2 holds "keyword LIKE '%term 5%'
        // AND rank <= 2".
        for (int i = 0; i < fields; ++i)
            m_fields.emplace_back("Field" + std::to_string(i), "keyword LIKE '%term " + std::to_string(seed) +
                                                                   "%' AND rank <= " + std::to_string(i));
    }
    explicit BenchRecord(const fw::XmlNode& e) : m_element(e.Name().str()) {
        // A child named Sections becomes a nested array built from its first child; every other
        // child becomes a name and text pair, in document order.
        for (fw::XmlNode c = e.FirstChild(); c; c = c.NextSibling()) {
            if (c.Name() == "Sections")
                m_sections = fw::New<TransportableArray>(c.FirstChild());
            else
                m_fields.emplace_back(c.Name().str(), TransportManager::ElementText(c).str());
        }
    }
    fw::Integer Type() const override { return kRecord; }
    fw::XmlNode AsXMLElement() const override {
        fw::XmlNode e = TransportManager::NewXMLElement(fw::String(m_element));
        for (const auto& [name, value] : m_fields)
            e.AppendChild(TransportManager::NewTextElement(fw::String(name), fw::String(value)));
        // Sections is written after the fields, as a wrapper around the array's element, which is
        // the shape the reading constructor expects.
        if (m_sections)
            e.AppendChild(TransportManager::NewXMLElement("Sections"))
                .AppendChild(m_sections->AsXMLElement());
        return e;
    }
    // Public so that FillStore can attach nested filters to templates.
    fw::Ref<TransportableArray> m_sections;

private:
    std::string m_element;
    std::vector<std::pair<std::string, std::string>> m_fields;
};

void FillStore() {
    // Both kinds are registered so that a load turns their elements back into BenchRecord; Reset
    // then clears the store before it is refilled.
    for (const char* kind : {"FilterDetails", "ReportTemplate"})
        TransportManager::RegisterRecordKind(kind,
                                             [](const fw::XmlNode& e) { return fw::New<BenchRecord>(e); });
    Preferences::Reset();
    auto filters = fw::New<TransportableArray>();
    // 1,000 filters × 12 fields plus 200 templates × (24 + 4 × 12) fields gives 12,000 + 14,400 =
    // 26,400 text fields.
    for (int i = 0; i < 1000; ++i)
        filters->Append(fw::New<BenchRecord>("FilterDetails", 12, i));
    auto templates = fw::New<TransportableArray>();
    for (int i = 0; i < 200; ++i) {
        auto t = fw::New<BenchRecord>("ReportTemplate", 24, i);
        t->m_sections = fw::New<TransportableArray>();
        for (int s = 0; s < 4; ++s)
            t->m_sections->Append(fw::New<BenchRecord>("FilterDetails", 12, s));
        templates->Append(t);
    }
    Preferences::SetObjectValue(PreferenceKeys::Filters, filters);
    Preferences::SetObjectValue(PreferenceKeys::ReportTemplates, templates);
    // A 20,000-byte binary value alongside the records.
    Preferences::SetObjectValue("Logo", fw::New<TransportableBinary>(fw::String(std::string(20000, '\x7f'))));
    Preferences::SetIntegerValue(PreferenceKeys::Max_Results, 100);
    Preferences::SetBooleanValue(PreferenceKeys::Treat_WWW, true);
}

void UsePrivateConfigFolder() {
    // The folder is made once per process; each call points XDG_CONFIG_HOME at it, so the
    // preferences file is written there.
    static std::string dir = [] {
        std::string tmpl = std::filesystem::temp_directory_path().string() + "/bench-prefs-XXXXXX";
        return std::string(::mkdtemp(tmpl.data()));
    }();
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
}

void PreferencesSave(benchmark::State& state) {
    UsePrivateConfigFolder();
    FillStore();
    for (auto _ : state)
        if (!Preferences::Save()) state.SkipWithError("save failed");
    state.counters["bytes"] = static_cast<double>(Preferences::GetPreferencesFile().Length());
}

void PreferencesLoad(benchmark::State& state) {
    UsePrivateConfigFolder();
    FillStore();
    // Saved once before timing so that each Load has a file to read.
    Preferences::Save();
    for (auto _ : state) {
        Preferences::Load();
        // The entry count is read so that the load's result is used.
        benchmark::DoNotOptimize(Preferences::MyDict()->Count());
    }
}

void RawLibxml2ParseAndWrite(benchmark::State& state) {
    UsePrivateConfigFolder();
    FillStore();
    Preferences::Save();
    fw::FolderItem f = Preferences::GetPreferencesFile();
    // The saved file is read once before the loop, so libxml2 works on the same text that Load
    // reads.
    std::string text = f.OpenAsTextFile()->ReadAll().str();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 0);
        benchmark::DoNotOptimize(size);
        xmlFree(mem);
        xmlFreeDoc(doc);
    }
}

} // namespace

BENCHMARK(PreferencesSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PreferencesLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(RawLibxml2ParseAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
