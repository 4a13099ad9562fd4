#include "export/html_site.h"

namespace scoralis {

ExportOutcome exportHtmlSite(const ContestDocument&, const std::string&, bool,
                             const ExportProgress&) {
    return {false, "The results site can not be written by this build."};
}

}  // namespace scoralis
