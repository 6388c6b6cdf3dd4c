#include "app/creat_cv.h"
#include <QApplication>
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Creat_CV window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
