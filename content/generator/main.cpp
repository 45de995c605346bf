// salon_content_gen: draws every picture of the salon and writes the face
// templates and generated data files into the content tree.
//
//   salon_content_gen --out <content dir> --catalogue <LevelCatalogue.json>
//
// The same inputs always give the same bytes. Groups run in parallel; each
// prints one line when it is done.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "CommonArt.h"
#include "Extras.h"
#include "FaceBuilder.h"

using namespace salon::gen;

namespace {

// Returns 2 so that main can pass it straight on, which tells a bad command line apart from 1, a
// failed catalogue read or group.
int Usage() {
    std::fprintf(stderr, "usage: salon_content_gen --out <content dir> --catalogue <LevelCatalogue.json>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, cataloguePath;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) outDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--catalogue") == 0) cataloguePath = argv[i + 1];
        else return Usage();
    }
    // The loop above takes arguments in pairs and stops before a lone last one, so the parity test
    // catches it: two full pairs plus the program name make argc 5, while a flag without its value
    // makes it even.
    if (outDir.empty() || cataloguePath.empty() || argc % 2 == 0) return Usage();

    CatalogueUse use;
    try {
        use = ReadCatalogue(cataloguePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[content] %s\n", e.what());
        return 1;
    }

    std::vector<ContentGroup> groups;
    groups.push_back({"shared pictures", [](const Output& out) { WriteCommon(out); }});
    for (const FaceRecipe& face : AllFaces()) {
        // The recipe and `use` are held by reference and read only when a worker runs the group,
        // so both must live until the pool is joined.
        groups.push_back({"face " + face.name, [&face, &use](const Output& out) {
                              FaceUsage none;
                              // find() leaves the map unchanged, which matters because several
                              // threads may look into it at once; a face with no entry gets a
                              // default FaceUsage.
                              auto it = use.faces.find(face.name);
                              FaceBuilder b(face, it == use.faces.end() ? none : it->second, out);
                              b.Build();
                          }});
    }
    for (ContentGroup& g : ExtraGroups(use)) groups.push_back(std::move(g));

    std::atomic<size_t> next{0};
    std::mutex printLock;
    std::atomic<bool> failed{false};
    auto start = std::chrono::steady_clock::now();
    auto worker = [&] {
        for (;;) {
            // The atomic step gives each index to one worker, so `groups` needs no lock as long as
            // nothing resizes it once the threads start.
            size_t i = next++;
            if (i >= groups.size()) return;
            Output out(outDir);
            // An exception leaving a thread would end the whole program, so it is caught here and
            // the worker goes on to the next group.
            try {
                auto t0 = std::chrono::steady_clock::now();
                groups[i].run(out);
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                std::lock_guard<std::mutex> lock(printLock);
                std::printf("[content] %-28s %5d files %6.0f ms\n", groups[i].name.c_str(), out.FilesWritten(), ms);
                std::fflush(stdout);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(printLock);
                std::fprintf(stderr, "[content] %s failed: %s\n", groups[i].name.c_str(), e.what());
                failed = true;
            }
        }
    };
    // hardware_concurrency() may return 0, which the clamp turns into one thread; 16 gives 8.
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[content] done in %.1f s\n", secs);
    return failed ? 1 : 0;
}
