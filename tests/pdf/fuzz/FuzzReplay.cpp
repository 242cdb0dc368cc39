// Replays a fuzz target's corpus: every file of the folders given.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Whichever fuzz target is linked with this file supplies the definition.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Runs every regular file in each folder named on the command line through the target, then prints
// the count.
int main(int argc, char** argv) {
    int files = 0;
    for (int a = 1; a < argc; ++a) {
        // directory_iterator does not descend into subfolders, and it throws if an argument is not
        // a readable folder.
        for (const auto& entry : std::filesystem::directory_iterator(argv[a])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++files;
        }
    }
    std::printf("replayed %d inputs\n", files);
    // Exits with 1 when no input was found, so an empty or wrong folder fails the run.
    return files > 0 ? 0 : 1;
}
