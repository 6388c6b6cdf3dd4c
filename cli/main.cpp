// cvtool: the stored CVs of a program folder on the command line. The work
// is in cvtool_commands; this starts a bare core application and hands over.
#include "cli/cvtool_commands.h"
#include "store/cv_photo.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const cv::cli::ToolPaths paths{folder, folder + u'/' + cv::cli::pdfRendererName(),
                                   folder + u'/' + QLatin1StringView(cv::kPhotoModuleName)};
    return cv::cli::runCvtool(QCoreApplication::arguments().mid(1), paths);
}
