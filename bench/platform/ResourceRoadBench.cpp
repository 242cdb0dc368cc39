// The bundle-file road (Resources.GetFile: bundle, strings, URL, file
// reference, walk up to the volume and down again) for every file the bundle
// ships, with the resources folder 12 levels deep, beside a plain existence
// check of the same paths.
#include "macos/CoreFoundation.h"
#include "support/Resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Bundle {
    fs::path root;
    fs::path resources;
    std::vector<std::string> names;

    Bundle() {
        root = fs::temp_directory_path() / ("rankvane-road-bench-" + std::to_string(::getpid()));
        resources = root;
        for (int i = 0; i < 12; ++i)
            resources /= "level" + std::to_string(i);
        fs::create_directories(resources);
        for (const auto& e : fs::directory_iterator(RANKVANE_RESOURCES)) {
            if (!e.is_regular_file()) continue;
            std::string name = e.path().filename().string();
            // Names the lookup splits at the first "." only.
            if (std::count(name.begin(), name.end(), '.') != 1) continue;
            fs::copy_file(e.path(), resources / name, fs::copy_options::overwrite_existing);
            names.push_back(name);
        }
        macos::SetMainBundleResourcesFolder(resources.string());
    }
    ~Bundle() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Bundle& Shared() {
    static Bundle b;
    return b;
}

void BM_ResourcesGetFile(benchmark::State& state) {
    Bundle& b = Shared();
    for (auto _ : state)
        for (const std::string& name : b.names)
            benchmark::DoNotOptimize(Resources::GetFile(name));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.names.size()));
}

void BM_FilesystemExists(benchmark::State& state) {
    Bundle& b = Shared();
    for (auto _ : state)
        for (const std::string& name : b.names)
            benchmark::DoNotOptimize(fs::exists(b.resources / name));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.names.size()));
}

} // namespace

BENCHMARK(BM_ResourcesGetFile);
BENCHMARK(BM_FilesystemExists);
BENCHMARK_MAIN();
