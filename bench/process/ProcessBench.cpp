// Whole processes side by side: a headless command of the quil program
// against cp of the same file, each run many times in turns, so both see the
// same machine. Prints the best and median wall times, the peak memory, and
// the ratios. Usage: quil_process_bench [QUIL] [RUNS]
#include "convert/PngWriter.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Measures commands as separate processes, because start-up and exit are part of what a user waits
// for. RunOnce turns one process into a Run, Compare gathers the runs of both commands
// alternately, and Summarise reduces each list to the figures printed. main first writes the
// sample map and tile set into a fresh folder, which both commands then read from, and removes it
// at the end. A command that fails ends the whole bench with status 1, so no figures include a
// failed run. The targets are only printed and do not affect the exit status.
struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

// One process from fork to its end, with the kernel's account of its memory.
Run RunOnce(const std::vector<std::string>& command)
{
    // The argument array is built before the fork and outside the timing. It points into the
    // strings of `command`, and execv needs the closing null.
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // execv searches no PATH, so the first word must be a path to the program. It returns only
        // on failure; _exit then leaves without flushing the stdio buffers copied from the parent,
        // and 127 reaches the check below.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage(RUSAGE_CHILDREN) would give the
    // largest peak of all children so far.
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    // Linux gives ru_maxrss in KiB.
    return {seconds, usage.ru_maxrss};
}

struct Summary {
    double best = 1e9;
    double median = 0;
    long peakKiB = 0;
};

// Needs at least one run, which main ensures. With an even number the median is the upper of the
// middle two: for 300 runs, index 150 of the sorted times.
Summary Summarise(std::vector<Run> runs)
{
    Summary summary;
    std::vector<double> times;
    for (const Run& run : runs) {
        times.push_back(run.seconds);
        summary.peakKiB = std::max(summary.peakKiB, run.peakKiB);
    }
    std::sort(times.begin(), times.end());
    summary.best = times.front();
    summary.median = times[times.size() / 2];
    return summary;
}

void Compare(const char* name, const std::vector<std::string>& command, const std::vector<std::string>& copy,
             int runs, double target)
{
    std::vector<Run> commandRuns;
    std::vector<Run> copyRuns;
    for (int k = 0; k < runs; ++k) {
        commandRuns.push_back(RunOnce(command));
        copyRuns.push_back(RunOnce(copy));
    }
    const Summary ours = Summarise(commandRuns);
    const Summary cp = Summarise(copyRuns);
    std::printf("%-14s median %.3f ms (best %.3f), peak %.1f MiB | cp median %.3f ms (best %.3f), peak %.1f MiB | "
                "ratio %.2fx median, %.2fx best (target <= %.1fx)\n",
                name, ours.median * 1e3, ours.best * 1e3, ours.peakKiB / 1024.0, cp.median * 1e3, cp.best * 1e3,
                cp.peakKiB / 1024.0, ours.median / cp.median, ours.best / cp.best, target);
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // child reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A 32 x 20 map of 4BPP entries over 64 tiles, in 1280 bytes.
std::vector<std::uint8_t> SampleMap()
{
    std::vector<std::uint8_t> map;
    for (int cell = 0; cell < 32 * 20; ++cell) {
        // Cell 5 gives 35 | 1 << 10 | 2 << 12 = 0x2423, stored low byte first as 23 24. As 7 and
        // 64 share no factor, every tile is used.
        const int entry = (cell * 7) % 64 | ((cell % 4) << 10) | ((cell % 3) << 12);
        map.push_back(static_cast<std::uint8_t>(entry));
        map.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return map;
}

// A 128 x 32-pixel tile set of 64 tiles in 16 colours, as an indexed PNG.
std::vector<std::uint8_t> SampleTileSet()
{
    constexpr int kWidth = 128;
    constexpr int kHeight = 32;
    std::vector<std::uint8_t> indices(kWidth * kHeight);
    // The x / 8 term keeps tiles from repeating along a row: pixel (16, 0) gets (48 + 2) % 16 = 2,
    // where 48 alone would give 0 like pixel (0, 0).
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) indices[y * kWidth + x] = static_cast<std::uint8_t>((x * 3 + y * 5 + x / 8) % 16);
    std::vector<std::uint32_t> colours;
    // The largest product, 15 * 0x0f1f2f = 0xe2d3c1, stays below the alpha byte.
    for (int k = 0; k < 16; ++k) colours.push_back(0xff000000u | static_cast<std::uint32_t>(k * 0x0f1f2f));
    return quil::EncodeIndexedPng(kWidth, kHeight, indices, colours);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string quil = argc > 1 ? argv[1] : QUIL_EXECUTABLE;
    // A count that is not a number reads as 0 and becomes 1.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char folderTemplate[] = "/tmp/quil-process-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    const std::string map = folder + "/map.bin";
    const std::string tiles = folder + "/tiles.png";
    WriteFile(map, SampleMap());
    WriteFile(tiles, SampleTileSet());
    const std::string cp = "/bin/cp";

    std::printf("%d runs each, in turns; quil is %s\n", runs, quil.c_str());
    Compare("quil compress", {quil, "compress", map, folder + "/map.bin.lz"}, {cp, map, folder + "/copy.bin"}, runs, 1.5);
    Compare("quil render", {quil, "render", tiles, map, "-o", folder + "/shown.png"}, {cp, map, folder + "/copy.bin"},
            runs, 2.0);
    // rmdir removes only an empty folder, so each file the runs create has to be listed here.
    for (const char* name : {"map.bin", "tiles.png", "map.bin.lz", "shown.png", "copy.bin"})
        unlink((folder + "/" + name).c_str());
    rmdir(folder.c_str());
    return 0;
}
