// Creat_CV, the program's one window.
#pragma once
#include <QMainWindow>
class Creat_CV : public QMainWindow {
    Q_OBJECT
public:
    explicit Creat_CV(const QString& programFolder, QWidget* parent = nullptr);
};
