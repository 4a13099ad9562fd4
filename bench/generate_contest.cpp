// Writes a large, realistic contest file for benchmarks and trials:
//   contest-generator [--teams N] [--members N] [--alternates N] [--classes N] [--categories N]
//                     [--reasons-classes N] [--questions-classes N] [--reasons-groups N]
//                     [--individuals N] [--seed N] OUT.scl
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/large_contest.h"
#include "file/atomic_file.h"
#include "file/contest_writer.h"

int main(int argc, char** argv) {
    using namespace scoralis;
    bench::LargeContestSpec spec;
    struct Option {
        const char* name;
        int* value;
    } options[] = {{"--teams", &spec.teams},
                   {"--members", &spec.membersPerTeam},
                   {"--alternates", &spec.alternates},
                   {"--classes", &spec.classes},
                   {"--categories", &spec.categories},
                   {"--reasons-classes", &spec.reasonsClasses},
                   {"--questions-classes", &spec.questionsClasses},
                   {"--reasons-groups", &spec.reasonsGroups},
                   {"--individuals", &spec.individuals}};
    std::string out;
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (auto& option : options) {
            if (std::strcmp(argv[i], option.name) == 0 && i + 1 < argc) {
                *option.value = std::atoi(argv[++i]);
                known = true;
            }
        }
        if (!known && std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            spec.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            known = true;
        }
        if (!known) {
            if (argv[i][0] == '-' || !out.empty()) {
                std::fprintf(stderr, "usage: contest-generator [--teams N] [--members N] [--alternates N] "
                                     "[--classes N] [--categories N] [--reasons-classes N] "
                                     "[--questions-classes N] [--reasons-groups N] [--individuals N] "
                                     "[--seed N] OUT.scl\n");
                return 2;
            }
            out = argv[i];
        }
    }
    if (out.empty() || spec.teams < 0 || spec.membersPerTeam < 1 || spec.alternates < 0 ||
        spec.classes < 0 || spec.categories < 1 || spec.reasonsGroups < 1) {
        std::fprintf(stderr, "usage: contest-generator [options] OUT.scl (counts must be sensible)\n");
        return 2;
    }
    ContestDocument doc = bench::makeLargeContest(spec);
    if (!writeFileAtomically(out, formatContest(doc))) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
