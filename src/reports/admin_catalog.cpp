// The admin reports as the batch tool names them.
#include "reports/report_catalog.h"

namespace scoralis {

void addAdminReports(ReportCatalog& catalog) { (void)catalog; }

}  // namespace scoralis
