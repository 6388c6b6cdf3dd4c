// The window's start and end: building it (the controls as designed, then
// the load step that lays them out and shows the window), closing it, and
// the message boxes every command shows.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/data_file_messages.h"
#include "app/messages.h"
#include "app/window_tables.h"
#include "platform/desktop.h"
#include "platform/twips.h"
#include "store/cv_datafile.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>

using namespace cv;

Creat_CV::Creat_CV(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder) {
    prepareApplicationLook();
    setObjectName(QStringLiteral("Creat_CV"));
    setWindowTitle(applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/cv-designer.png")));
    // Fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setLayoutDirection(Qt::RightToLeft);
    setFont(screenFont(kDefaultPointSize));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);

    dataFile_ = std::make_unique<CvDataFile>(CvDataFile::pathInFolder(programFolder_));

    buildMenu();
    buildDesignTimeControls();
    move(px(2835), px(1260));
    Form_Load();
}

Creat_CV::~Creat_CV() = default;

QString Creat_CV::applicationTitle() {
    return msg::kApplicationTitle.toString();
}

// ---------------------------------------------------------------------------
// Start-up and end.

void Creat_CV::Form_Load() {
    // Hidden and disabled while it is laid out.
    setEnabled(false);
    hide();
    // The personal-data heading that the exported pages print is the
    // caption of that page's tab.
    CVLab(kPersonalDataHeading)->setText(PLab1(kPersonalDataPage)->text());
    fillMaritalStatusList();
    layOutPagesAndHeaders();
    sizeWindowToPages();
    drawPageFrames();
    createTabButtons();
    placeTabButtons();
    // The keyboard order, the design page in front, design 1 selected and
    // the Open submenu filled from the data file; the window is still
    // disabled, so the focus does not move yet.
    Set_TabIndex_4Text1();
    PCmd_Click(0);
    Style_Pic_GotFocus(0);
    Load_CVNames_2Menu();
    // Shown, then enabled.
    show();
    setEnabled(true);
}

void Creat_CV::Form_Unload() {
    // Ending the program closes the files it holds open.
    dataFile_->close();
}

void Creat_CV::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

void Creat_CV::CVExet_Click() {
    close();
}

// ---------------------------------------------------------------------------
// Messages.

void Creat_CV::showError(QStringView text) {
    showMessage(this, applicationTitle(), text.toString(), MessageIcon::Error);
}

void Creat_CV::showCapacityMessage() {
    showError(msg::kStoreFull);
    beep();
    letPendingEventsRun();
}

void Creat_CV::showFileError(QStringView action, const QString& path, const QString& reason) {
    showError(action.toString() + u'\r' + QDir::toNativeSeparators(path) + u'\r' + reason);
}

void Creat_CV::showDataFileError(QStringView action) {
    showFileError(action, dataFile_->path(), dataFileFailureReason(*dataFile_));
}

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_creat_cv.cpp"
