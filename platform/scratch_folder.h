// The program's own folder for the temporary copies of a CV that a window
// makes on the way to something else (the PDF of a page that goes to the
// printer, say): "cv-designer-tmp" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache), readable by the user alone (rwx------).
// Each run makes its copies in a folder of its own there, named with its
// process number; a run that was killed leaves that folder behind, and the
// next start clears what no running process owns. The system's shared
// temporary folder never gets a copy of a CV.
#pragma once

#include <QString>

namespace cv {

// The scratch folder, made when missing and kept private (rwx------); empty
// when it cannot be made or is not a folder of this user's (a link or
// another user's folder at its name is never used).
QString scratchFolder();

// A new, empty folder of this run's in the scratch folder (rwx------),
// "<what>-<process number>-XXXXXX"; empty when none can be made. The caller
// removes it when done.
QString newScratchFolder(const QString& what);

// Removes from the scratch folder every run's folder (and file) whose
// process no longer runs: what a killed run left. A running process's
// folder stays. Returns how many were removed.
int clearScratchFolder();

} // namespace cv
