// 2,000 GETs of a 100 KB page from the loopback server, one after another and
// over 8 sockets at once, through fw::HTTPSocket and through curl (one curl
// run for all 2,000 pages, sequential or --parallel-max 8).
#include "framework/net/HTTPSocket.h"
#include "servers/TestHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int kRequests = 2000;
constexpr size_t kPageBytes = 100 * 1024;

// The server is built on the first call and never deleted, so it serves every later benchmark. If
// Start fails, the whole process aborts.
testservers::TestHttpServer& Server() {
    static testservers::TestHttpServer* server = [] {
        auto* s = new testservers::TestHttpServer();
        if (!s->Start()) std::abort();
        s->Serve("/page", std::string(kPageBytes, 'r'));
        return s;
    }();
    return *server;
}

// Fetches kRequests pages over `sockets` sockets; each socket starts its next
// request from inside PageReceived.
void FetchAll(int sockets, benchmark::State& state) {
    const fw::String url(Server().Url("/page"));
    std::vector<std::unique_ptr<fw::HTTPSocket>> pool;
    // started counts the Gets issued; finished counts replies and errors together. The loop ends
    // when finished reaches kRequests.
    int started = 0, finished = 0, bad = 0;
    QEventLoop loop;
    for (int i = 0; i < sockets; ++i) {
        auto s = std::make_unique<fw::HTTPSocket>();
        fw::HTTPSocket* raw = s.get();
        // Each handler captures its own socket's pointer, so a reply sends the next Get on the
        // same socket and each socket keeps at most one request in flight.
        raw->PageReceived = [&, raw](const fw::String&, fw::Integer status, const fw::InternetHeaders&,
                                     const fw::String& content) {
            // A reply counts as bad unless its status is 200 and it holds exactly 102400 bytes.
            if (status != 200 || content.size() != kPageBytes) ++bad;
            // The started < kRequests check stops further Gets once all 2000 are issued: with 8
            // sockets, the last few replies arrive while started is already 2000.
            if (++finished == kRequests)
                loop.quit();
            else if (started < kRequests) {
                ++started;
                raw->Get(url);
            }
        };
        // An error also counts as finished, so the loop still ends; the socket that failed issues
        // no further request.
        raw->Error = [&](fw::Integer) {
            ++bad;
            if (++finished == kRequests) loop.quit();
        };
        pool.push_back(std::move(s));
    }
    // One Get per socket is issued, and only after every handler is set; with 8 sockets, started
    // is 8 when the loop begins.
    for (auto& s : pool) {
        ++started;
        s->Get(url);
    }
    // This nested event loop blocks until the last reply or error calls quit.
    loop.exec();
    if (bad) state.SkipWithError("failed requests");
}

void BM_FwHttpSocket(benchmark::State& state) {
    // Calling Server here starts it before timing, so start-up is not measured.
    Server();
    for (auto _ : state)
        FetchAll(static_cast<int>(state.range(0)), state);
    // Three iterations of 2000 pages at 102400 bytes each give 614400000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRequests * kPageBytes);
}
BENCHMARK(BM_FwHttpSocket)
    ->Arg(1)
    ->Arg(8)
    ->ArgName("sockets")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_Curl(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string config = dir.filePath("urls").toStdString();
    {
        // Each of the 2000 config entries pairs the page URL with /dev/null as its output.
        std::ofstream out(config);
        for (int i = 0; i < kRequests; ++i)
            out << "url = \"" << Server().Url("/page") << "\"\noutput = \"/dev/null\"\n";
    }
    // With -f, curl exits non-zero on an HTTP error, and that marks the run as failed.
    std::string command = "curl -s -S -f --no-progress-meter -K '" + config + "'";
    // Only an argument above 1 adds --parallel, so Arg(1) runs the 2000 fetches one after another.
    if (state.range(0) > 1) command += " --parallel --parallel-max " + std::to_string(state.range(0));
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRequests * kPageBytes);
}
BENCHMARK(BM_Curl)
    ->Arg(1)
    ->Arg(8)
    ->ArgName("sockets")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
