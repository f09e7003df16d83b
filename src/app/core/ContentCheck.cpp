/*
 * Registers the content checks, runs them all into one report and turns that report into text
 * lines and an exit status.
 */
#include "app/core/ContentCheck.h"

#include <ostream>

#include "content/ContentChecks.h"

namespace app {

int RunContentCheck(std::ostream& out) {
    content::RegisterContentChecks();
    content::ContentReport report;
    content::ContentChecks::RunAll(report);
    for (const content::ContentProblem& p : report.Problems()) {
        out << p.file;
        // Row 0 is a real row and is printed; a negative row means the problem has none, giving
        // just "file: text".
        if (p.row >= 0) out << " row " << p.row;
        out << ": " << p.text << "\n";
    }
    const size_t checks = content::ContentChecks::Names().size();
    if (!report.Problems().empty()) {
        out << report.Problems().size() << " content problem" << (report.Problems().size() == 1 ? "" : "s")
            << " found (rows count from 0 after the header)\n";
        return 1;
    }
    out << "Content check passed: " << checks << " checks over " << report.FilesChecked() << " files\n";
    return 0;
}

}  // namespace app
