/*
 * Writes the whole results site into a staged folder and commits it only once every page has been
 * written. The data shared by the pages is worked out once, after the folder has opened, and each
 * page is then made from it and written in turn. The first failed write stops all later ones, and
 * the folder's own error text goes back to the caller.
 */
#include "export/html_site.h"

#include "export/html_pages.h"
#include "export/html_site_data.h"
#include "export/staged_folder.h"

namespace scoralis {

ExportOutcome exportHtmlSite(const ContestDocument& doc, const std::string& folder, bool force,
                             const ExportProgress& progress) {
    StagedFolder site(folder, force, StagedKind::Site);
    if (!site.open())
        return {false, site.error()};

    const SiteData data(doc);
    // The 4 are the style sheet, the index and the two ranking pages. The sum must match the
    // number of put calls below, or done never equals total.
    const long total = static_cast<long>(4 + data.categories.size() + doc.classes.size() +
                                         data.named.size() + doc.teams.size());
    long done = 0;
    // Each page is written as soon as it is made, so a large contest never holds the whole site.
    auto put = [&](const std::string& name, const std::string& bytes) {
        if (!site.write(name, bytes))
            return false;
        ++done;
        // With 600 files this reports at 256, 512 and 600.
        if (progress && (done % 256 == 0 || done == total))
            progress(done, total);
        return true;
    };
    bool ok = put("style.css", kStyleSheet) && put("index.html", indexPage(data)) &&
              put("individuals.html", individualsPage(data)) && put("teams.html", teamsPage(data));
    for (size_t g = 0; ok && g < data.categories.size(); ++g)
        ok = put(categoryFile(g), categoryPage(data, g));
    for (size_t c = 0; ok && c < doc.classes.size(); ++c)
        ok = put(classFile(c), classPage(data, c));
    for (size_t i = 0; ok && i < data.named.size(); ++i)
        ok = put(contestantFile(data.named[i]), contestantPage(data, data.named[i]));
    size_t index = 0;
    for (auto it = doc.teams.begin(); ok && it != doc.teams.end(); ++it, ++index)
        ok = put(teamFile(index), teamPage(data, it->second));
    if (!ok || !site.commit())
        return {false, site.error()};
    if (progress)
        progress(total, total);
    std::string path = folder;
    // Turns "out//" into "out" before the file name is added, but leaves a lone "/" in place.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return {true, path + "/index.html"};
}

}  // namespace scoralis
