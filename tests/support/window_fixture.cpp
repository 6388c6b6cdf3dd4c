#include "support/window_fixture.h"

WindowFixture::WindowFixture(const QString& folder) {
    folder_ = folder.isEmpty() ? temp_.path() : folder;
    cv::setMessageHandler(
        [this](QWidget*, const QString& title, const QString& text, cv::MessageIcon icon) {
            messages.push_back({title, text, icon});
        });
    cv::setBeepHandler([this] { ++beeps; });
    cv::setProgramStarter([this](const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment) {
        started.push_back({program, arguments, environment});
        return true;
    });
    // As the program does: fonts and style first, then the window.
    cv::prepareApplicationLook();
    window = std::make_unique<Creat_CV>(folder_);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
}

WindowFixture::~WindowFixture() {
    window.reset();
    cv::setMessageHandler({});
    cv::setBeepHandler({});
    cv::setProgramStarter({});
}

void WindowFixture::fillCompleteCv(const QString& owner) {
    for (int k = 0; k < 33; ++k)
        text1(k)->setText(QStringLiteral("قيمة %1").arg(k));
    text1(6)->setText(owner);
}
