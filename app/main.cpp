// Starts the program: Qt's own texts in Arabic, then its one window, built in
// the folder of the executable, where the data file and the exported pages
// are kept. A second start on the same folder is refused before the window
// is built.
#include "app/creat_cv.h"
#include "app/startup_lock.h"
#include "platform/arabic_ui.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    cv::prepareApplicationLook(); // fonts and style before the first widget
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Held until the window is gone.
    const std::unique_ptr<cv::FolderLock> lock = cv::lockProgramFolder(programFolder);
    if (!lock)
        return 1;
    Creat_CV window(programFolder);
    return app.exec();
}
