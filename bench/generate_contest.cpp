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

// The shape starts with its defaults, the arguments overwrite parts of it, and only a shape that
// passes the range check is built, formatted and written. The exit code is 2 for a usage error, 1
// when the file could not be written and 0 otherwise.
int main(int argc, char** argv) {
    using namespace scoralis;
    bench::LargeContestShape shape;
    // Each entry points into shape, so a matched option writes its field directly and an option
    // left out keeps the default.
    struct Option {
        const char* name;
        int* value;
    } options[] = {{"--teams", &shape.teams},
                   {"--members", &shape.membersPerTeam},
                   {"--alternates", &shape.alternates},
                   {"--classes", &shape.classes},
                   {"--categories", &shape.categories},
                   {"--reasons-classes", &shape.reasonsClasses},
                   {"--questions-classes", &shape.questionsClasses},
                   {"--reasons-groups", &shape.reasonsGroups},
                   {"--individuals", &shape.individuals}};
    std::string out;
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (auto& option : options) {
            // An option that comes last has no value to take, so it stays unknown and ends in the
            // usage message below.
            if (std::strcmp(argv[i], option.name) == 0 && i + 1 < argc) {
                *option.value = std::atoi(argv[++i]);
                known = true;
            }
        }
        if (!known && std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            shape.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            known = true;
        }
        if (!known) {
            // The first argument that is not an option becomes the output path; a second one, or
            // an unknown word starting with a dash, stops the program.
            if (argv[i][0] == '-' || !out.empty()) {
                std::fprintf(stderr,
                             "usage: contest-generator [--teams N] [--members N] [--alternates N] "
                             "[--classes N] [--categories N] [--reasons-classes N] "
                             "[--questions-classes N] [--reasons-groups N] [--individuals N] "
                             "[--seed N] OUT.scl\n");
                return 2;
            }
            out = argv[i];
        }
    }
    // atoi gives 0 for text that is not a number, so "--members x" is refused here, while "--teams
    // x" passes as a contest without teams.
    if (out.empty() || shape.teams < 0 || shape.membersPerTeam < 1 || shape.alternates < 0 ||
        shape.classes < 0 || shape.categories < 1 || shape.reasonsGroups < 1) {
        std::fprintf(stderr,
                     "usage: contest-generator [options] OUT.scl (counts must be sensible)\n");
        return 2;
    }
    ContestDocument doc = bench::makeLargeContest(shape);
    if (!writeFileAtomically(out, formatContest(doc))) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
