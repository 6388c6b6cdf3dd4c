// JsonTransfer: the library's two JSON Resume actions and their words: the
// export of the selected CV or of every CV to a file the user picks, and
// the import of the CVs of a file at the end of the data file, under the
// folder lock, told before the file is picked when the folder is held.
#pragma once

#include "library/library_store.h"

#include <QString>
#include <functional>

class QWidget;

namespace cv::library {

class NoticeBar;

class JsonTransfer {
public:
    // window: the dialogs' and messages' parent; notice: where what was
    // done is told.
    JsonTransfer(QWidget* window, const QString& programFolder, NoticeBar* notice);

    // The CV, or every CV of the snapshot (all), as a JSON Resume file.
    void exportJson(const Snapshot& snapshot, const StoredCv* cv, bool all);

    // Asks for a file and adds its CVs; once they are in the data file,
    // added(first: the number of the first one) runs, before the notice.
    void importJson(const std::function<void(qsizetype first)>& added);

    // The name the export offers: the owner's name where it makes a file
    // name, else "CV N"; the name of the file of every CV for all.
    static QString exportFileName(const StoredCv* cv, bool all);

private:
    QWidget* m_window;
    QString m_folder;
    NoticeBar* m_notice;
};

} // namespace cv::library
