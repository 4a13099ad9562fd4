// Speed and memory of the contest file, rescoring and every report, at three contest sizes.
// Run through bench/run, which builds in Release and prints one table.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "bench/large_contest.h"
#include "export/csv_export.h"
#include "export/html_site.h"
#include "export/staged_folder.h"
#include "export/xlsx_export.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "model/placing.h"
#include "reports/report_catalog.h"
#include "stations/score_import.h"
#include "stations/station_merge.h"

// Heap accounting for the memory figure of the reader: bytes in use and their peak, counted only
// while gCounting is set so that the timed runs pay nothing for it. Blocks are counted by their
// usable size, which is what the heap really gives out. The replaced operators pair malloc and
// free themselves, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool gCounting = false;  // the benchmarks run on one thread
int64_t gInUse = 0;      // may dip below zero when blocks from before counting are freed
int64_t gPeak = 0;
}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    if (gCounting) {
        gInUse += static_cast<int64_t>(malloc_usable_size(p));
        gPeak = std::max(gPeak, gInUse);
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (gCounting && p)
        gInUse -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

using namespace scoralis;

struct Size {
    const char* name;
    bench::LargeContestShape shape;
};

const Size kSizes[] = {
    {"state", {150, 4, 0, 12, 3, 3, 2, 4, 6, 11}},
    {"national", {500, 4, 2, 24, 4, 6, 4, 6, 12, 12}},
    {"stress", {2500, 4, 0, 60, 8, 8, 4, 8, 20, 13}},
};

struct Fixture {
    ContestDocument doc;
    std::string bytes;
};

const Fixture& fixture(const Size& size) {
    static std::map<std::string, Fixture> cache;
    auto it = cache.find(size.name);
    if (it == cache.end()) {
        Fixture f;
        f.doc = bench::makeLargeContest(size.shape);
        f.bytes = formatContest(f.doc);
        // Benchmark what the reader gives back, as the program would hold it.
        parseContest(f.bytes, f.doc, "June 20, 2026");
        it = cache.emplace(size.name, std::move(f)).first;
    }
    return it->second;
}

size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The CSV output wants the same counters in every run: those that do not apply stay 0.
void setCounters(benchmark::State& state, double lines, double fileMb, double peakMemoryRatio) {
    state.counters["lines_per_second"] =
        benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_mb"] = fileMb;
    state.counters["peak_memory_ratio"] = peakMemoryRatio;
}

// A folder for the exports' files, removed when the program ends.
const std::string& scratchFolder() {
    static const struct Scratch {
        std::string path;
        Scratch() {
            char name[] = "/tmp/scoralis-bench-XXXXXX";
            path = ::mkdtemp(name) ? name : "/tmp";
        }
        ~Scratch() {
            if (path != "/tmp")
                removeFolderTree(path);
        }
    } scratch;
    return scratch.path;
}

double folderMegabytes(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    uintmax_t bytes = 0;
    if (fs::is_directory(path, error)) {
        for (const auto& entry : fs::directory_iterator(path, error))
            bytes += entry.file_size(error);
    } else {
        bytes = fs::file_size(path, error);
    }
    return error ? 0 : static_cast<double>(bytes) / 1e6;
}

// Every stored score of the contest as the export writes it: one row per contestant and class,
// vacant team slots included (their rows repeat what the slots hold).
std::string scoresCsv(const ContestDocument& doc) {
    std::string csv = "contestant,class,placing,reasons,questions\r\n";
    for (const auto& [number, entries] : doc.scores) {
        for (const auto& [index, entry] : entries) {
            const ContestClass& cls = doc.classes[static_cast<size_t>(index)];
            csv += std::to_string(number) + "," + std::to_string(index + 1) + ",";
            if (entry.placingLetter != ' ')
                csv += entry.placingLetter;
            csv += "," + (cls.hasReasons ? std::to_string(entry.reasonsScore) : "") + "," +
                   (cls.hasQuestions ? std::to_string(entry.questionsScore) : "") + "\r\n";
        }
    }
    return csv;
}

// The contest before any score was keyed.
ContestDocument withoutScores(const ContestDocument& doc) {
    ContestDocument empty = doc;
    empty.scores.clear();
    return empty;
}

void registerStations(const Size* sz) {
    benchmark::RegisterBenchmark(
        (std::string("import-scores/") + sz->name).c_str(),
        [sz](benchmark::State& state) {
            const Fixture& f = fixture(*sz);
            const std::string csv = scoresCsv(f.doc);
            const ContestDocument empty = withoutScores(f.doc);
            size_t rows = 0;
            for (auto _ : state) {
                state.PauseTiming();
                ContestDocument doc = empty;
                state.ResumeTiming();
                const ScoreImportPlan plan = planScoreImport(doc, csv, false);
                applyScoreImport(doc, plan);
                // The bytes the save writes; putting them on the disk is not counted.
                benchmark::DoNotOptimize(formatContest(doc).size());
                rows = plan.rowsRead;
                state.PauseTiming();
                doc = {};  // dropping the contest is not part of the import
                state.ResumeTiming();
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * csv.size()));
            setCounters(state, static_cast<double>(rows), static_cast<double>(csv.size()) / 1e6, 0);
        })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        (std::string("merge-four-stations/") + sz->name).c_str(),
        [sz](benchmark::State& state) {
            const Fixture& f = fixture(*sz);
            // Four stations, each keying the contestants of every fourth number, on copies of a
            // base without scores; every station holds the whole contest as a file would.
            const ContestDocument base = withoutScores(f.doc);
            std::vector<ContestDocument> stations(4, base);
            for (const auto& [number, entries] : f.doc.scores)
                stations[static_cast<size_t>(number) % 4].scores[number] = entries;
            std::vector<MergeFile> files = {{"base", &base}};
            for (size_t i = 0; i < stations.size(); ++i)
                files.push_back({"station" + std::to_string(i + 1), &stations[i]});
            for (auto _ : state) {
                state.PauseTiming();
                ContestDocument merged = base;
                state.ResumeTiming();
                const MergePlan plan = planMerge(files, std::nullopt);
                applyScoreChanges(merged, plan.changes);
                benchmark::DoNotOptimize(formatContest(merged).size());
                state.PauseTiming();
                merged = {};
                state.ResumeTiming();
            }
            setCounters(state, 0, 0, 0);
        })
        ->Unit(benchmark::kMillisecond);
}

void registerAll() {
    for (const Size& size : kSizes) {
        const Size* sz = &size;
        registerStations(sz);
        benchmark::RegisterBenchmark(
            (std::string("file-read/") + size.name).c_str(),
            [sz](benchmark::State& state) {
                const Fixture& f = fixture(*sz);
                // The memory figure comes from one counted read; the timed reads count nothing.
                int64_t peak = 0;
                {
                    ContestDocument counted;
                    gInUse = gPeak = 0;
                    gCounting = true;
                    parseContest(f.bytes, counted, "June 20, 2026");
                    gCounting = false;
                    peak = gPeak;
                }
                std::optional<ContestDocument> doc;
                for (auto _ : state) {
                    // Dropping the previous round's contest is not part of reading.
                    state.PauseTiming();
                    doc.emplace();
                    state.ResumeTiming();
                    benchmark::DoNotOptimize(parseContest(f.bytes, *doc, "June 20, 2026"));
                }
                state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
                setCounters(state, 0, static_cast<double>(f.bytes.size()) / 1e6,
                            static_cast<double>(peak) / static_cast<double>(f.bytes.size()));
            })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("file-write/") + size.name).c_str(),
            [sz](benchmark::State& state) {
                ContestDocument doc = fixture(*sz).doc;
                size_t bytes = 0;
                for (auto _ : state) {
                    const std::string out = formatContest(doc);
                    bytes = out.size();
                    benchmark::DoNotOptimize(out.data());
                }
                state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
                setCounters(state, 0, static_cast<double>(bytes) / 1e6, 0);
            })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("rescore/") + size.name).c_str(),
                                     [sz](benchmark::State& state) {
                                         // Read from the file as the program holds it (a copy would
                                         // lay the maps out otherwise).
                                         ContestDocument doc;
                                         parseContest(fixture(*sz).bytes, doc, "June 20, 2026");
                                         for (auto _ : state)
                                             rescoreContest(doc);
                                         setCounters(state, 0, 0, 0);
                                     })
            ->Unit(benchmark::kMillisecond);

        // The exports write real files, into a scratch folder made once per run.
        benchmark::RegisterBenchmark((std::string("export-csv/") + size.name).c_str(),
                                     [sz](benchmark::State& state) {
                                         const Fixture& f = fixture(*sz);
                                         const std::string folder = scratchFolder() + "/csv";
                                         for (auto _ : state)
                                             if (!exportCsv(f.doc, folder, true).ok)
                                                 state.SkipWithError("the export failed");
                                         setCounters(state, 0, folderMegabytes(folder), 0);
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("export-xlsx/") + size.name).c_str(),
                                     [sz](benchmark::State& state) {
                                         const Fixture& f = fixture(*sz);
                                         const std::string file = scratchFolder() + "/book.xlsx";
                                         for (auto _ : state)
                                             if (!exportXlsx(f.doc, file).ok)
                                                 state.SkipWithError("the export failed");
                                         setCounters(state, 0, folderMegabytes(file), 0);
                                     })
            ->Unit(benchmark::kMillisecond);

        for (const ReportEntry& entry : reportCatalog().entries()) {
            const ReportEntry* e = &entry;
            std::vector<ReportArgs> argsList{ReportArgs{}};
            if (entry.sampleArgs)
                argsList = entry.sampleArgs(fixture(size).doc);
            // One case per report: the first sample is enough to show its cost.
            const ReportArgs args = argsList.empty() ? ReportArgs{} : argsList.front();
            benchmark::RegisterBenchmark(
                ("report-" + entry.name + "/" + size.name).c_str(),
                [sz, e, args](benchmark::State& state) {
                    const Fixture& f = fixture(*sz);
                    ReportText report;
                    for (auto _ : state)
                        e->run(f.doc, args, report);
                    setCounters(state, static_cast<double>(lineCount(report.text())), 0, 0);
                })
                ->Unit(benchmark::kMillisecond);
        }

        // Every card at once, as Print or the view takes them (the catalogue's own sample is one
        // team's).
        for (const char* cards : {"contestant-score-cards", "team-score-cards"}) {
            const ReportEntry* e = reportCatalog().find(cards);
            benchmark::RegisterBenchmark(
                (std::string("every-card-") + cards + "/" + size.name).c_str(),
                [sz, e](benchmark::State& state) {
                    const Fixture& f = fixture(*sz);
                    ReportText report;
                    for (auto _ : state)
                        e->run(f.doc, ReportArgs{}, report);
                    setCounters(state, static_cast<double>(lineCount(report.text())), 0, 0);
                })
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(
            (std::string("export-html/") + size.name).c_str(),
            [sz](benchmark::State& state) {
                const Fixture& f = fixture(*sz);
                const std::string folder = scratchFolder() + "/site";
                double megabytes = 0;
                for (auto _ : state) {
                    if (!exportHtmlSite(f.doc, folder, false).ok)
                        state.SkipWithError("the site could not be written");
                    state.PauseTiming();
                    megabytes = folderMegabytes(folder);
                    std::filesystem::remove_all(folder);
                    state.ResumeTiming();
                }
                state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                                        std::llround(megabytes * 1e6));
                setCounters(state, 0, megabytes, 0);
            })
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
