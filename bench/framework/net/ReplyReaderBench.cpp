// The control-connection reader of the FTP kit and the HTTP reply reader on
// inputs that used to cost quadratic time: a burst of short FTP reply lines
// read in one go (1, 2, 4 MB), a 1 MiB multi-line greeting, and an HTTP
// header block fed one byte at a time. The baseline splits the same bytes into
// lines with memchr and nothing else; reader / baseline is the ratio.
#include "framework/net/HTTPReplyReader.h"
#include "ftpkit/FTPReplyReader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Short one-line replies, about `bytes` of them in all.
std::string ReplyBurst(size_t bytes) {
    std::string s;
    s.reserve(bytes + 64);
    for (int i = 0; s.size() < bytes; ++i)
        s += "200 line " + std::to_string(i) + " of a long burst\r\n";
    return s;
}

// A multi-line greeting just under the reader's cap.
std::string Greeting() {
    std::string s = "220-Welcome\r\n";
    while (s.size() < ftpkit::FTPReplyReader::kMaxReply - 100)
        s += "220-a short line of the banner\r\n";
    return s + "220 ready\r\n";
}

std::string HeaderBlock() {
    std::string s = "HTTP/1.1 200 OK\r\n";
    s += "X-Long: " + std::string(30000, 'v') + "\r\n";
    for (int i = 0; s.size() < 60000; ++i)
        s += "X-Header-" + std::to_string(i) + ": value\r\n";
    return s + "Content-Length: 0\r\n\r\n";
}

size_t CountLines(const std::string& text) {
    size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
        ++lines;
        p = static_cast<const char*>(lf) + 1;
    }
    return lines;
}

void BM_FtpReplyBurst(benchmark::State& state) {
    const std::string bytes = ReplyBurst(static_cast<size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        ftpkit::FTPReplyReader reader;
        reader.Feed(bytes);
        ftpkit::FTPResponse r;
        size_t replies = 0;
        while (reader.Next(r))
            ++replies;
        if (reader.Failed() != ftpkit::FTPReplyReader::kNone) std::abort();
        benchmark::DoNotOptimize(replies);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FtpReplyBurst)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FtpGreeting(benchmark::State& state) {
    const std::string bytes = Greeting();
    for (auto _ : state) {
        ftpkit::FTPReplyReader reader;
        reader.Feed(bytes);
        ftpkit::FTPResponse r;
        if (!reader.Next(r)) std::abort();
        benchmark::DoNotOptimize(r.Message().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FtpGreeting)->Unit(benchmark::kMillisecond);

void BM_HttpHeadersByteByByte(benchmark::State& state) {
    const std::string bytes = HeaderBlock();
    for (auto _ : state) {
        fw::HTTPReplyReader reader;
        for (char c : bytes)
            reader.Feed(std::string_view(&c, 1));
        if (!reader.Complete()) std::abort();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_HttpHeadersByteByByte)->Unit(benchmark::kMillisecond);

void BM_LineSplitBaseline(benchmark::State& state) {
    const std::string bytes = state.range(0) > 0    ? ReplyBurst(static_cast<size_t>(state.range(0)) << 20)
                              : state.range(0) == 0 ? Greeting()
                                                    : HeaderBlock();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountLines(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
// 1, 2, 4: the bursts; 0: the greeting; -1: the header block.
BENCHMARK(BM_LineSplitBaseline)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
