// Starts the program: Qt's own texts in Arabic, then its one window, built in
// the folder of the executable, where the data file and the exported pages
// are kept.
#include "app/creat_cv.h"
#include "platform/arabic_ui.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    Creat_CV window(QCoreApplication::applicationDirPath());
    return app.exec();
}
