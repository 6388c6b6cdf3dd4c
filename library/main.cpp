// Starts the CV library: Qt's own texts in Arabic, one window on the folder
// of the executable, where the editor keeps the data file and its pages and
// where cvtool-pdf and the preview module stand. The desktop's fonts are
// read on a second thread meanwhile.
#include "library/cv_library.h"
#include "library/library_application.h"
#include "platform/font_warm_up.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char* argv[]) {
    cv::library::prepareForPreview();
    cv::FontWarmUp fonts; // after the environment is set: the thread reads it
    QApplication app(argc, argv);
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); }); // before the application goes
    cv::library::setUpLibraryApplication(app);
    fonts.fillFontDatabase();
    const QString folder = QCoreApplication::applicationDirPath();
    cv::library::CvLibrary window(folder, folder);
    window.show();
    return app.exec();
}
