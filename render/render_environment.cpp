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
    // Every page is loaded from a URL of its own with an opaque origin, and
    // Chromium would start a new renderer process for each: a preview that
    // shows one CV after another then waits for a process start at every
    // step. The pages all come from the one page scheme and are shown alike
    // (no script, no request of their own), so they share one renderer.
    if (!flags.contains("--process-per-site"))
        flags << "--process-per-site";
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
