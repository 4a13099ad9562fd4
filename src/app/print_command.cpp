/*
 * Runs one report over a contest and draws its text into a PDF. Control goes straight down: parse
 * the arguments, take out the options meant for printing, open the contest unattended, run the
 * report on it, then print the text it left in the session. Each step returns its own exit code on
 * failure, so the printer is set up only once the report has succeeded.
 */
#include "app/print_command.h"

#include <QPrinter>
#include <cstdio>

#include "app/judging_card_printer.h"
#include "app/qt_text.h"
#include "app/report_printer.h"
#include "platform/unattended_services.h"
#include "reports/report_invocation.h"

namespace scoralis {

namespace {

const std::vector<ReportOption> kPrintOptions = {
    {"--pdf", true, "OUT.pdf"},
    {"--small", false, ""},
    {"--printed-at", true, "TEXT"},
};

int usage(const ReportEntry* entry, const std::string& why) {
    std::fprintf(
        stderr,
        "usage: scoralis print %s CONTEST.scl --pdf OUT.pdf [--small] [--printed-at TEXT]%s%s\n",
        entry ? reportOptionsUsage(*entry).c_str() : "REPORT", entry ? "" : " [options]",
        why.empty() ? "" : (" (" + why + ")").c_str());
    return 2;
}

}  // namespace

int runPrintCommand(const std::vector<std::string>& args) {
    // Handed on before parsing, without its own name, so the parser below never meets it.
    if (!args.empty() && args[0] == "judging-cards")
        return runPrintJudgingCardsCommand({args.begin() + 1, args.end()});
    ReportInvocation call;
    if (const auto error = parseReportInvocation(args, kPrintOptions, call))
        return usage(call.entry, error->message);
    const std::string* pdf = call.options.value("--pdf");
    // An empty value counts as missing and ends with 2.
    if (!pdf || pdf->empty())
        return usage(call.entry, "--pdf is needed");
    // Copied, since the loop below erases the entry it came from.
    const std::string pdfPath = *pdf;
    const bool small = call.options.flags.count("--small") > 0;
    const std::string* given = call.options.value("--printed-at");
    const std::string printedAt = given ? *given : printedAtNow();
    // The report's own run gets only the options that remain.
    for (const auto& option : kPrintOptions) {
        call.options.values.erase(option.name);
        call.options.flags.erase(option.name);
    }

    UnattendedSession unattended;
    if (!unattended.open(call.contestPath))
        return 1;
    ReportText& report = unattended.report;
    if (auto error = call.entry->run(unattended.document, call.options, report))
        return usage(call.entry, *error);

    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so a path without a .pdf suffix still gives a PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromPath(pdfPath));
    printer.setResolution(600);
    if (!printPages(printer, report.text(), printHeadingOf(unattended.document, printedAt),
                    small)) {
        std::fprintf(stderr, "%s: the PDF file could not be written\n", pdfPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace scoralis
