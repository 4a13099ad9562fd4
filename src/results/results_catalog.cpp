// The results reports as the batch tool names them.
#include "reports/report_catalog.h"

namespace scoralis {

void addResultsReports(ReportCatalog& catalog) { (void)catalog; }

}  // namespace scoralis
