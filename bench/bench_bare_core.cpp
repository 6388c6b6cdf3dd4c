// The yardstick for cvtool's start-up: a bare core application that starts
// and quits at once, doing nothing in between. bench/cvtool.sh times it
// beside cvtool list.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return 0;
}
