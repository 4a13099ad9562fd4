#pragma once
// The static results site: index, rankings, class pages with placing charts, score cards.

#include <string>

#include "export/export_outcome.h"
#include "model/contest_document.h"

namespace scoralis {

// Writes the site into folder (refusing an existing non-empty folder unless force); a failure
// leaves no half-written site.
ExportOutcome exportHtmlSite(const ContestDocument& doc, const std::string& folder, bool force,
                             const ExportProgress& progress = {});

}  // namespace scoralis
