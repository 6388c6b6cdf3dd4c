// Starts the program: its one window, built in the folder of the executable,
// where the data file and the exported pages are kept.
#include "app/creat_cv.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cv::prepareApplicationLook(); // fonts and style before the first widget
    Creat_CV window(QCoreApplication::applicationDirPath());
    return app.exec();
}
