// Starts the program: Qt's own texts in Arabic, then its one window, built in
// the folder of the executable, where the data file and the exported pages
// are kept. A second start on the same folder is refused before the window
// is built. The desktop's fonts are read on a second thread meanwhile.
#include "app/creat_cv.h"
#include "app/startup_lock.h"
#include "platform/arabic_ui.h"
#include "platform/desktop.h"
#include "platform/font_warm_up.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char* argv[]) {
    cv::FontWarmUp fonts; // first: nothing may change the environment while its thread reads it
    QApplication app(argc, argv);
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); }); // before the application goes
    cv::installArabicTranslation(app);
    cv::prepareApplicationLook(); // fonts and style before the first widget
    fonts.fillFontDatabase();
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Held until the window is gone.
    const std::unique_ptr<cv::FolderLock> lock = cv::lockProgramFolder(programFolder);
    if (!lock)
        return 1;
    Creat_CV window(programFolder);
    return app.exec();
}
