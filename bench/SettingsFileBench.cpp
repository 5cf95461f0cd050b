// Memory and time of one load and one save of the settings file, for files of short lines (the
// most lines per byte) up to the size cap. The baselines, measured in the same run: for the
// memory the file's own size, beyond what a load and save of a file of one section costs;
// for the time the least work a save can do (read the file, write it to a side file, flush
// it, rename it over the file).
//   build/release/bench/pellox-settings-file-bench

#include "settings/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellox {
namespace {

using Clock = std::chrono::steady_clock;

std::string ShortLines(std::size_t size)
{
    std::string content = "[Pellox]\nFixNumber=12\n";
    while (content.size() + 2 <= size) {
        content += "x\n";
    }
    return content;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void LoadAndSave(SettingsBackend& backend)
{
    StoredChoices choices = LoadChoices(backend, nullptr);
    choices.FixNumber += 1;
    SaveChoices(backend, choices);
}

// The least work of a save: the whole file read, written beside it, flushed and renamed over it.
void CopyOver(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    const std::string side = path + ".copy";
    const int fd = open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        fsync(fd) != 0 || close(fd) != 0 || rename(side.c_str(), path.c_str()) != 0) {
        std::perror("copy");
        std::exit(1);
    }
}

// The growth of the peak resident memory over one load and save, in a child of its own so
// that each size starts from the same peak; -1 when the child could not report it.
long GrowthKilobytes()
{
    int report[2];
    if (pipe(report) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const auto backend = MakePlatformBackend();
        const long before = PeakKilobytes();
        LoadAndSave(*backend);
        const long growth = PeakKilobytes() - before;
        _exit(write(report[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    close(report[1]);
    long growth = -1;
    if (child < 0 || read(report[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    close(report[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return growth;
}

template <typename Work>
double BestSeconds(int runs, Work work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

} // namespace
} // namespace pellox

int main()
{
    using namespace pellox;
    char folder[] = "/tmp/pellox-settings-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string path = std::string(folder) + "/Harvane.ini";
    std::ofstream(path, std::ios::binary) << ShortLines(0);
    const long fixedGrowth = GrowthKilobytes();
    std::printf("%10s %14s %12s %12s %8s\n", "file", "memory/file", "load+save", "copy-over", "ratio");
    for (const std::size_t size :
         {std::size_t{64} << 10, std::size_t{256} << 10, (std::size_t{1} << 20) - 4096}) {
        {
            std::ofstream(path, std::ios::binary) << ShortLines(size);
        }
        const long growth = GrowthKilobytes();
        if (growth < 0 || fixedGrowth < 0) {
            std::fprintf(stderr, "the measuring child did not report\n");
            return 1;
        }
        const auto backend = MakePlatformBackend();
        const double store = BestSeconds(9, [&] { LoadAndSave(*backend); });
        const double copy = BestSeconds(9, [&] { CopyOver(path); });
        std::printf("%8zu K %14.2f %9.2f ms %9.2f ms %7.2fx\n", size >> 10,
                    static_cast<double>(growth - fixedGrowth) * 1024 / static_cast<double>(size), store * 1e3,
                    copy * 1e3, store / copy);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
