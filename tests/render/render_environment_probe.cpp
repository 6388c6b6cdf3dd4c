// A program that does what a renderer does first, prepareRenderEnvironment(),
// and prints what that left in the environment for Chromium: one line
// "QTWEBENGINE_DISABLE_SANDBOX=VALUE" ("unset" when the variable is not set)
// and one line "QTWEBENGINE_CHROMIUM_FLAGS=FLAGS". The render tests run it as
// another user to see what a normal user's renderer starts with.
#include "render/render_environment.h"

#include <QtGlobal>
#include <cstdio>

int main() {
    cv::render::prepareRenderEnvironment();
    const QByteArray sandbox = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
                                   ? qgetenv("QTWEBENGINE_DISABLE_SANDBOX")
                                   : QByteArray("unset");
    std::printf("QTWEBENGINE_DISABLE_SANDBOX=%s\nQTWEBENGINE_CHROMIUM_FLAGS=%s\n",
                sandbox.constData(), qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").constData());
    return 0;
}
