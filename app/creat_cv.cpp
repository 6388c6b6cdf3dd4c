#include "app/creat_cv.h"
Creat_CV::Creat_CV(const QString&, QWidget* parent) : QMainWindow(parent) {}
