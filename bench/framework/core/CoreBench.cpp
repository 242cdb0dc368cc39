// Core text, dictionary and codec costs next to the raw library doing the same work.
#include "framework/core/Base64.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Encodings.h"
#include "framework/core/Numbers.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iconv.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Both lookup benchmarks use this same set of keys, so they hash and compare the same texts; n = 3
// gives "Keyword number 0", "Keyword number 1" and "Keyword number 2".
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back("Keyword number " + std::to_string(i));
    return keys;
}

// Each key is stored under its own index, but each probe is the uppercased form of a key, so every
// dictionary lookup compares text that differs in case from the stored key.
void BM_DictionaryTextLookup(benchmark::State& state) {
    const auto keys = Keys(1000);
    fw::Dictionary d;
    for (size_t i = 0; i < keys.size(); ++i)
        d.Value(fw::String(keys[i]), static_cast<int>(i));
    // The probes are built once, before timing, so neither the uppercasing nor the conversion to
    // fw::Variant is part of the measured cost.
    std::vector<fw::Variant> probes;
    for (const auto& k : keys)
        probes.emplace_back(fw::Uppercase(k));
    size_t i = 0;
    // i++ % probes.size() steps through the 1000 probes in order and wraps to probe 0 at iteration
    // 1000, so every key is looked up equally often.
    for (auto _ : state)
        benchmark::DoNotOptimize(d.Value(probes[i++ % probes.size()]).IntegerValue());
}
BENCHMARK(BM_DictionaryTextLookup);

void BM_RawUnorderedMapLookup(benchmark::State& state) {
    const auto keys = Keys(1000);
    std::unordered_map<std::string, int> m;
    for (size_t i = 0; i < keys.size(); ++i)
        m.emplace(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m.find(keys[i++ % keys.size()])->second);
}
BENCHMARK(BM_RawUnorderedMapLookup);

// Byte i is i * 131 + 7 cut to 8 bits: i = 0 gives 7, i = 1 gives 138, and i = 2 gives 269 - 256 =
// 13. Because 131 is odd, every 256 consecutive bytes hold each byte value exactly once, zero
// included.
std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i * 131 + 7);
    return s;
}

void BM_EncodeBase64Wrapped(benchmark::State& state) {
    const fw::String data(Bytes(1 << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(fw::EncodeBase64(data, 76));
    // Only input bytes are counted, so the reported throughput is for the 1 MiB of raw data, not
    // for the roughly 4/3 larger Base64 text.
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_EncodeBase64Wrapped);

void BM_QtToBase64(benchmark::State& state) {
    // This is the same 1 MiB from Bytes, so both encoders see identical input.
    const QByteArray data = QByteArray::fromStdString(Bytes(1 << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(data.toBase64());
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_QtToBase64);

std::string AccentedText() {
    std::string s;
    // Whole phrases are appended until the text reaches at least 100000 bytes, so the final size
    // can pass 100000 by up to one phrase.
    while (s.size() < 100000)
        s += "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
             "e, na\xC3\xAFve r\xC3\xA9sum\xC3\xA9. ";
    return s;
}

void BM_ConvertEncodingToWindows1252(benchmark::State& state) {
    const fw::String text(AccentedText());
    // The target encoding is fetched once, outside the loop, so only the conversion is timed.
    const auto ansi = fw::Encodings::WindowsANSI();
    for (auto _ : state)
        benchmark::DoNotOptimize(fw::ConvertEncoding(text, ansi));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvertEncodingToWindows1252);

void BM_RawIconvToWindows1252(benchmark::State& state) {
    const std::string text = AccentedText();
    iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    // Each character becomes a single byte in the target encoding, and every UTF-8 character takes
    // at least one byte, so an output buffer as long as the input is enough.
    std::string out(text.size(), '\0');
    for (auto _ : state) {
        // iconv advances both pointers and lowers both counters, so all four are reset in each
        // iteration to convert the whole text again into the same buffer.
        char* src = const_cast<char*>(text.data());
        size_t srcLeft = text.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        benchmark::DoNotOptimize(dst);
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RawIconvToWindows1252);

void BM_FormatTwoDecimals(benchmark::State& state) {
    // Both formatting benchmarks start at 1234.5678 and add 0.01 per iteration, so they format the
    // same sequence of values.
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fw::Format(v, "-#.00"));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatTwoDecimals);

void BM_RawSnprintfTwoDecimals(benchmark::State& state) {
    double v = 1234.5678;
    char buf[64];
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, "%.2f", v);
        // Copying buf into a std::string means the raw path also produces an owned string, not
        // just a filled buffer.
        benchmark::DoNotOptimize(std::string(buf));
        v += 0.01;
    }
}
BENCHMARK(BM_RawSnprintfTwoDecimals);

} // namespace

// BENCHMARK_MAIN supplies main, which parses the benchmark flags and runs every benchmark
// registered above.
BENCHMARK_MAIN();
