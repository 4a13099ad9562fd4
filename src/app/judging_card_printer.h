#pragma once
// Judging cards on a printer or a PDF file: the core's card layout drawn as it is, one card page a
// sheet, and `scoralis print judging-cards ...`.

#include <QPrinter>
#include <string>
#include <vector>

#include "cards/card_layout.h"

namespace scoralis {

// The card layout for the printer's paper: A4 when it has A4, Letter otherwise.
CardPaper cardPaperOf(const QPrinter& printer);

// Draws the pages on a configured printer (full page, the paper of the layout). False when the
// job could not start or a page could not be added.
bool printJudgingCards(QPrinter& printer, const std::vector<CardPageLayout>& pages);

// `scoralis print judging-cards CONTEST.scl --pdf OUT.pdf [--team NAME] [--contestant N]
// [--blank COUNT] [--filled] [--paper letter|a4]`, given the words after "judging-cards";
// returns the exit code (0 written, 1 refused or not written, 2 wrong usage).
int runPrintJudgingCardsCommand(const std::vector<std::string>& args);

}  // namespace scoralis
