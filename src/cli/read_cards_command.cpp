// Scanned judging cards into a CSV of placings that import-scores stores, and a review list of
// everything the reader is not sure of.

#include <cstdio>
#include <memory>

#include "cards/card_batch.h"
#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "file/atomic_file.h"

namespace scoralis::cli {

namespace {

constexpr const char* kReadCardsUsage =
    "scoralis-cli read-cards CONTEST.scl SCAN... --out SCORES.csv [--review FOLDER]";

struct ReadCardsLine {
    std::vector<std::string> files;  // the contest, then the scans
    std::string out, review;
};

// Reads the scans against the contest, then writes the CSV and, if asked, the review folder. The
// contest is opened without a guard, as it is not saved here.
int readCards(const ReadCardsLine& line) {
    CliSession cli;
    if (!cli.open(line.files[0]))
        return 1;
    // The first file is the contest, so the scans start at the second. The caller's check for at
    // least two files is what keeps files[0] valid and this list from being empty.
    const std::vector<std::string> scans(line.files.begin() + 1, line.files.end());
    CardBatchOptions options;
    // Pictures are asked for only when there is a folder to put them in.
    options.pictures = !line.review.empty();
    const CardBatch batch = readCardScans(cli.document, scans, options);
    for (const CardReview& review : batch.review)
        std::fprintf(stderr, "%s\n", cardReviewLine(review).c_str());
    const int code = cardBatchExitCode(batch);
    // Only code 1 stops here, before anything is written. Another code, such as 3 for rows left
    // for review, still writes the files and is returned at the end.
    if (code == 1) {
        std::printf("%zu pages, none could be read: nothing written\n", batch.pages);
        return 1;
    }
    if (!writeFileAtomically(line.out, cardScoresCsv(batch))) {
        std::fprintf(stderr, "%s: cannot be written\n", line.out.c_str());
        return 1;
    }
    // The CSV is already in place by now, so a failure here returns 1 but leaves it there.
    if (!line.review.empty())
        if (const std::string error = writeCardReviewFolder(line.review, batch); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    std::printf("%zu pages, %zu read: %zu placings written to %s, %zu for review\n", batch.pages,
                batch.pagesRead, batch.scores.size(), line.out.c_str(), batch.review.size());
    return code;
}

}  // namespace

void addReadCardsCommand(CLI::App& app) {
    auto line = std::make_shared<ReadCardsLine>();
    CLI::App* command =
        addCommand(app, "read-cards", "read scanned judging cards into a CSV of placings",
                   usageWithReason(kReadCardsUsage), [line](CLI::App& self) {
                       // Contest and scans share one list, so a contest without a scan has size 1
                       // and is wrong usage.
                       if (line->files.size() < 2 || line->out.empty() || !self.remaining().empty())
                           return usageOf(self);
                       return readCards(*line);
                   });
    command->add_option("FILES", line->files,
                        "the contest file, then the scans (PNG, JPEG, TIFF or PDF)");
    command->add_option("--out", line->out, "the CSV file of placings read (number,class,placing)")
        ->type_name("SCORES.csv");
    command
        ->add_option("--review", line->review,
                     "a folder for review.csv and a picture of each doubtful row")
        ->type_name("FOLDER");
}

}  // namespace scoralis::cli
