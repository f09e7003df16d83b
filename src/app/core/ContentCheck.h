#pragma once
#include <iosfwd>

namespace app {

// `--check-content`: runs every registered content check over the assets folders (no window),
// writes each problem as "file row N: what" (rows count from 0 after the header) and returns 1
// if there was any; otherwise writes a one-line summary and returns 0. Run it in its own
// process: the checks read the tables into the process-wide templates and singletons.
int RunContentCheck(std::ostream& out);

}  // namespace app
