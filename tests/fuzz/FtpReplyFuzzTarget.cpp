// Fuzz target: what an FTP server sends on its control connection and in a
// listing. However the control bytes are split into reads, the same replies
// come out; no reply grows past its cap; the values read out of replies stay
// in range; every listed entry has a usable name.
#include "FuzzCheck.h"
#include "ftpkit/FTPListing.h"
#include "ftpkit/FTPReplyReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Outcome {
    std::vector<std::string> replies;
    int failure = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome Read(std::string_view bytes, size_t piece) {
    ftpkit::FTPReplyReader reader;
    Outcome out;
    ftpkit::FTPResponse r;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(bytes.substr(at, piece));
        while (reader.Next(r)) {
            FUZZ_CHECK(r.Code() >= 100 && r.Code() <= 599);
            FUZZ_CHECK(r.Message().size() <= ftpkit::FTPReplyReader::kMaxReply);
            const double size = r.AnnouncedSize();
            // Eighteen digits at most: the largest, 10^18 - 1, is 10^18 as a double.
            FUZZ_CHECK(size == -1 || (size >= 0 && size <= 1e18));
            const int port = r.PassivePort();
            FUZZ_CHECK(port >= 0 && port <= 65535);
            FUZZ_CHECK(r.QuotedPath().size() <= r.Message().size());
            out.replies.push_back(r.Text().str());
        }
    }
    out.failure = reader.Failed();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = Read(bytes, bytes.size() + 1);
    FUZZ_CHECK(Read(bytes, 7) == whole);
    // Byte by byte on a prefix only: the property is the same, the run far shorter.
    const std::string_view prefix = bytes.substr(0, 4096);
    FUZZ_CHECK(Read(prefix, 1) == Read(prefix, prefix.size() + 1));

    const ftpkit::FTPListing listing =
        ftpkit::FTPListing::Parse("/dir", fw::String(std::string(bytes)), fw::Date(2024, 6, 15, 12, 0));
    for (fw::Integer i = 0; i < listing.Count(); ++i) {
        const ftpkit::FTPListItem& item = listing.Item(i);
        const std::string& name = item.Name().str();
        FUZZ_CHECK(!name.empty() && name.find('/') == std::string::npos);
        FUZZ_CHECK(name.find('\n') == std::string::npos);
        FUZZ_CHECK(item.Path().str() == "/dir/" + name);
        FUZZ_CHECK(item.Size() >= 0);
    }
    return 0;
}
