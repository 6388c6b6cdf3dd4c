#include "render/render_environment.h"

#include <QByteArrayList>
#include <QWebEngineUrlScheme>
#include <QtGlobal>

#include <unistd.h>

namespace cv::render {

QByteArray chromiumFlags(const QByteArray& userFlags, bool runsAsRoot) {
    QByteArrayList flags;
    for (const QByteArray& flag : userFlags.split(' ')) {
        if (flag.isEmpty())
            continue;
        // The sandbox stays on for every user but root.
        if (!runsAsRoot && flag == "--no-sandbox")
            continue;
        flags << flag;
    }
    if (!flags.contains("--disable-gpu"))
        flags << "--disable-gpu";
    if (runsAsRoot && !flags.contains("--no-sandbox"))
        flags << "--no-sandbox";
    return flags.join(' ');
}

void prepareRenderEnvironment() {
    const bool root = geteuid() == 0;
    if (root)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), root));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    static bool registered = false;
    if (!registered) {
        QWebEngineUrlScheme scheme(kPageScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        // Its pages reach no other origin and no local file.
        scheme.setFlags(QWebEngineUrlScheme::NoAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
        registered = true;
    }
}

} // namespace cv::render
