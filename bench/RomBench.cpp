// The ROM image tools on a 16 MiB image made like a game's: listing its
// blocks (the goal is at most 1 s, file read included) and writing a 64 x
// 64-cell map back into it, in place and moved to free space with its
// pointers changed (at most 100 ms, the image's file write included).
#include <benchmark/benchmark.h>

#include "SampleMap.h"
#include "convert/Lz77Compressor.h"
#include "files/AtomicFileWrite.h"
#include "rom/BlockScanner.h"
#include "rom/RomFile.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/RomWritePlan.h"
#include "rom/SyntheticRom.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

constexpr std::size_t kRomBytes = std::size_t{16} << 20;

struct BenchRom {
    quil::test::SyntheticRom rom = quil::test::MakeSyntheticRom(kRomBytes);
    std::string path = (std::filesystem::temp_directory_path() / ("quil_rombench_" + std::to_string(::getpid()) + ".gba")).string();
    BenchRom() { quil::WriteFileAtomically(path, rom.bytes); }
    ~BenchRom()
    {
        std::filesystem::remove(path);
        std::filesystem::remove(quil::RomBackupPath(path));
    }
};

BenchRom& Rom()
{
    static BenchRom rom;
    return rom;
}

std::string ListText(const std::string& path, bool all)
{
    const quil::RomImageLoad load = quil::ReadRomFile(path);
    const quil::RomPointerIndex pointers(load.image->Bytes());
    std::ostringstream out;
    for (const quil::RomBlock& block : quil::ScanRomBlocks(load.image->Bytes(), pointers, all))
        out << quil::FormatRomOffset(block.offset) << '\t' << quil::KindName(block.kind) << '\t' << block.packedBytes
            << '\t' << block.unpackedBytes << '\t' << block.pointers << '\t' << quil::GuessBlockUse(block.unpackedBytes)
            << '\n';
    return out.str();
}

void RomList16MiB(benchmark::State& state)
{
    const bool all = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(ListText(Rom().path, all));
}
BENCHMARK(RomList16MiB)->Arg(0)->Arg(1)->ArgName("all")->Unit(benchmark::kMillisecond);

// What the window does on Save TileMap: compress, plan, apply, write.
void WriteBack(benchmark::State& state, const std::vector<std::uint8_t>& map)
{
    const quil::test::PlantedBlock& old = Rom().rom.referenced[1];  // a 64 x 64 map
    std::size_t repointed = 0;
    for (auto _ : state) {
        quil::RomWriteRequest request;
        request.data = *quil::CompressLz77(map);
        request.old = quil::RomSpace{old.offset, old.packedBytes};
        request.freeFrom = old.offset;
        const quil::RomWritePlanned planned = quil::PlanRomWrite(Rom().rom.bytes, request);
        const auto image = planned.plan->changes.AppliedTo(Rom().rom.bytes);
        if (quil::SaveRomFile(Rom().path, image, quil::WriteFileAtomically)) state.SkipWithError("write failed");
        repointed = planned.plan->pointersRepointed;
    }
    state.counters["pointers_repointed"] = static_cast<double>(repointed);
}

void RomWriteBackInPlace64x64(benchmark::State& state)
{
    WriteBack(state, Rom().rom.referenced[1].data);
}
BENCHMARK(RomWriteBackInPlace64x64)->Unit(benchmark::kMillisecond);

void RomWriteBackMoved64x64(benchmark::State& state)
{
    WriteBack(state, quil::test::SampleMap64());
}
BENCHMARK(RomWriteBackMoved64x64)->Unit(benchmark::kMillisecond);

#ifdef QUIL_EXECUTABLE
// The whole program: start, read, scan, print.
void RomListProcess16MiB(benchmark::State& state)
{
    const std::string command = std::string(QUIL_EXECUTABLE) + " rom list " + Rom().path + " > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("quil rom list failed");
}
BENCHMARK(RomListProcess16MiB)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
