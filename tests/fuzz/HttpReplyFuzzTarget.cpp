// Fuzz target: the HTTP reply reader. However the bytes arrive (whole, one by
// one, or in uneven pieces), the reader gives the same status, headers, body,
// completion and error; the body never grows past what was fed.
#include "FuzzCheck.h"
#include "framework/net/HTTPReplyReader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct Outcome {
    bool headersComplete = false;
    int status = 0;
    std::string headers;
    long long contentLength = -1;
    std::string body;
    bool complete = false;
    int error = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome Read(std::string_view bytes, size_t piece, bool end) {
    fw::HTTPReplyReader reader;
    Outcome out;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(bytes.substr(at, piece));
        // The caller takes the body as it comes, as the socket does.
        out.body += reader.Body();
        reader.DiscardBody();
    }
    if (end) reader.End();
    out.body += reader.Body();
    out.headersComplete = reader.HeadersComplete();
    out.status = reader.Status();
    if (out.headersComplete) {
        const fw::InternetHeaders& h = reader.Headers();
        for (fw::Integer i = 0; i < h.Count(); ++i)
            out.headers += h.Name(i).str() + ": " + h.Value(i).str() + "\n";
    }
    out.contentLength = reader.ContentLength();
    out.complete = reader.Complete();
    out.error = reader.ErrorCode();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool end : {false, true}) {
        const Outcome whole = Read(bytes, bytes.size() + 1, end);
        FUZZ_CHECK(whole.body.size() <= size);
        FUZZ_CHECK(!(whole.complete && whole.error != 0));
        FUZZ_CHECK(Read(bytes, 1, end) == whole);
        FUZZ_CHECK(Read(bytes, 7, end) == whole);
    }
    return 0;
}
