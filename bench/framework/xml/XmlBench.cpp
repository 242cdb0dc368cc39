// Serialise and parse a 10,000-entry tree: our XML layer against the same
// work done directly with libxml2. The ratio is the figure that matters.
#include "framework/xml/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

namespace {

// Each iteration of both benchmarks builds this many item elements under one root, serialises the
// document and parses it back, so the two variants do the same amount of work.
constexpr int kEntries = 10000;

std::string KeyText(int i) {
    return "Key_" + std::to_string(i);
}
std::string ValueText(int i) {
    // The ampersand forces every value to be escaped as an entity on output and unescaped on
    // parse, so both paths pay for entity handling on all 10,000 values.
    return "value number " + std::to_string(i) + " & more";
}

void BuildSerialiseParse_Framework(benchmark::State& state) {
    for (auto _ : state) {
        fw::XmlDocument doc;
        fw::XmlNode root = doc.AppendChild(doc.CreateElement("dictionary"));
        for (int i = 0; i < kEntries; ++i) {
            fw::XmlNode item = root.AppendChild(doc.CreateElement("item"));
            item.AppendChild(doc.CreateElement("key"))
                .AppendChild(doc.CreateTextNode(fw::String(KeyText(i))));
            item.AppendChild(doc.CreateElement("string"))
                .AppendChild(doc.CreateTextNode(fw::String(ValueText(i))));
        }
        fw::String text = doc.ToString();
        fw::XmlDocument back(text);
        int count = 0;
        // Walking the reparsed root's children and passing the count to DoNotOptimize keeps the
        // compiler from dropping the parse as unused work.
        for (fw::XmlNode n = back.DocumentElement().FirstChild(); n; n = n.NextSibling())
            ++count;
        benchmark::DoNotOptimize(count);
        // The counter is overwritten on every iteration; the output is the same each time, so the
        // last value gives the serialised size.
        state.counters["bytes"] = static_cast<double>(text.size());
    }
}

void BuildSerialiseParse_RawLibxml2(benchmark::State& state) {
    // Reinterprets a string's buffer as libxml2's xmlChar pointer without copying, so the string
    // must still exist when the pointer is read; k and v below live until both text nodes are
    // made.
    auto X = [](const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); };
    for (auto _ : state) {
        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "dictionary", nullptr);
        xmlDocSetRootElement(doc, root);
        for (int i = 0; i < kEntries; ++i) {
            xmlNodePtr item = xmlNewChild(root, nullptr, BAD_CAST "item", nullptr);
            std::string k = KeyText(i), v = ValueText(i);
            xmlNodePtr key = xmlNewChild(item, nullptr, BAD_CAST "key", nullptr);
            xmlAddChild(key, xmlNewDocTextLen(doc, X(k), static_cast<int>(k.size())));
            xmlNodePtr str = xmlNewChild(item, nullptr, BAD_CAST "string", nullptr);
            xmlAddChild(str, xmlNewDocTextLen(doc, X(v), static_cast<int>(v.size())));
        }
        xmlChar* mem = nullptr;
        int size = 0;
        // A format flag of 0 adds no indentation, so the output carries no whitespace between
        // elements.
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 0);
        std::string text(reinterpret_cast<char*>(mem), static_cast<size_t>(size));
        xmlFree(mem);
        xmlFreeDoc(doc);
        // NONET keeps the parser off the network, and NOBLANKS drops ignorable whitespace text
        // nodes, so the root's children walked below are the item elements.
        xmlDocPtr back = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA);
        int count = 0;
        for (xmlNodePtr n = xmlDocGetRootElement(back)->children; n; n = n->next)
            ++count;
        benchmark::DoNotOptimize(count);
        xmlFreeDoc(back);
    }
}

} // namespace

BENCHMARK(BuildSerialiseParse_Framework)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildSerialiseParse_RawLibxml2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
