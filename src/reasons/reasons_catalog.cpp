// The reasons reports as the batch tool names them.
#include "reports/report_catalog.h"

namespace scoralis {

void addReasonsReports(ReportCatalog& catalog) { (void)catalog; }

}  // namespace scoralis
