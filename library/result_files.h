// What every action of the library that writes a file shares, in Arabic:
// the save dialog followed by the core's check that the chosen file can
// take a result, the guarded write of a result, their refusals and
// failures, a refused write to the store, and the error box.
#pragma once

#include "library/library_dialogs.h"
#include "library/library_store.h"
#include "store/output_target.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace cv::library {

// A path as the window shows it: in the system's separators, kept left to
// right as a whole inside the Arabic text around it (an isolate), so that
// its folders and name stay in their order.
QString nativePath(const QString& path);

// Why a result may not be written at target, in Arabic; empty when it may.
QString outputRefusalWords(const OutputTarget& target);

// The message of a file that takes no result: the lead, the path, why.
QString notAnOutputMessage(const QString& path, const OutputTarget& target);

// Writes a result file all or nothing through the core's guarded write,
// which checks the name once more as it writes (a link swapped in since
// the dialog cannot lead it onto the data file or the lock file); the
// message to show when it is not written, empty when it is.
QString writeResultFile(const QString& path, const QByteArray& bytes, const QString& programFolder,
                        OutputLinkRule rule);

// An error in the library's message box.
void showLibraryError(QWidget* window, const QString& text);

// A write to the store refused or failed: the lead, then why.
void showWriteRefusal(QWidget* window, const QString& lead, const WriteResult& result);

// A file chosen in the save dialog, which starts in the folder of its kind
// (library_dialogs.h) with fileName offered there, after the core's check
// that it can take a result (replaceLink: a link at its name is replaced,
// not written through); empty when cancelled or refused (with a message).
// The chosen file's folder is remembered for its kind.
QString chooseOutput(QWidget* window, const QString& programFolder, const QString& caption,
                     DialogFolder kind, const QString& fileName, const QString& filter,
                     bool replaceLink);

} // namespace cv::library
