#include "library/cv_library.h"

#include "export/html_export.h"
#include "export/parser_words.h"
#include "library/browser_copy.h"
#include "library/form/cv_form.h"
#include "library/form/edit_session.h"
#include "library/library_dialogs.h"
#include "library/library_settings.h"
#include "library/library_texts.h"
#include "library/page_preview.h"
#include "library/parser_view.h"
#include "office/office_file.h"
#include "platform/arabic_ui.h"
#include "platform/desktop.h"
#include "platform/safe_file.h"
#include "platform/scratch_folder.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/folder_lock.h"
#include "store/full_cv_database.h"
#include "store/output_target.h"
#include "store/shared_messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <unistd.h>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// How long after a change of the folder the data file is read again: a
// save that writes a temporary file and renames it raises several changes
// in a row, read once together.
constexpr int kReloadDelayMs = 100;
// How long the typing pauses before the preview shows the draft.
constexpr int kDraftDelayMs = 60;
// The size at the first start, and the least size. The least size fits a
// 1920 x 1080 screen at twice the size (960 x 540, less a panel and the
// title bar).
constexpr QSize kFirstSize(1100, 720);
constexpr QSize kLeastSize(640, 420);
// What the window's frame and title bar add to its size, at most, on the
// desktops the window meets: the size is set without them.
constexpr QSize kFrameAllowance(16, 48);

// A short page in the preview's place: a heading and paragraphs, in UTF-8,
// right to left. Every text is escaped.
QByteArray messagePage(const QString& heading, const QStringList& paragraphs) {
    QString html = u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
                   u"<title>"_s +
                   heading.toHtmlEscaped() +
                   u"</title><style>body{font-family:\"Noto Naskh Arabic\",\"Amiri\",serif;"
                   u"margin:3em;color:#333;line-height:1.6}h1{font-size:1.4em;color:#7a1f1f}"
                   u"p{font-size:1.1em}</style></head><body>\n<h1>"_s +
                   heading.toHtmlEscaped() + u"</h1>\n"_s;
    for (const QString& p : paragraphs)
        html += u"<p>"_s + p.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>\n"_s;
    html += u"</body></html>\n"_s;
    return html.toUtf8();
}

// A path as the window shows it: in the system's separators, kept left to
// right as a whole inside the Arabic text around it (an isolate), so that
// its folders and name stay in their order.
QString native(const QString& path) {
    return txt::keptLeftToRight(QDir::toNativeSeparators(path));
}

// Why a result may not be written at target, in Arabic; empty when it may.
QString outputRefusalWords(const OutputTarget& target) {
    switch (target.refusal) {
    case OutputTarget::Refusal::None:
        break;
    case OutputTarget::Refusal::NotAFile:
        return str(target.kind == FileKind::Directory ? txt::kTargetIsFolder
                                                      : txt::kTargetNotAFile);
    case OutputTarget::Refusal::DataFile:
        return str(txt::kTargetIsDataFile);
    case OutputTarget::Refusal::LockFile:
        return str(txt::kTargetIsLockFile);
    }
    return {};
}

// Writes a result file all or nothing through the core's guarded write,
// which checks the name once more as it writes (a link swapped in since
// the dialog cannot lead it onto the data file or the lock file); the
// message to show when it is not written, empty when it is.
QString writeResultFile(const QString& path, const QByteArray& bytes, const QString& folder,
                        OutputLinkRule rule) {
    const OutputWrite write = writeOutput(path, bytes, folder, rule);
    if (write.written)
        return {};
    if (!write.target.accepted())
        return str(txt::kNotAnOutput) + u'\n' + native(path) + u'\n' +
               outputRefusalWords(write.target);
    return str(txt::kCannotWriteFile) + u'\n' + native(path) + u'\n' + write.reason;
}

} // namespace

namespace {

// The application's style without icons on dialog buttons: the standard
// buttons of Qt's dialogs (Save, Cancel, Yes, No) draw their icon over the
// start of an Arabic text.
class TextOnlyDialogButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void useTextOnlyDialogButtons() {
    QApplication::setStyle(new TextOnlyDialogButtons(QApplication::style()->name()));
}

void useWindowFont() {
    QFont font = QApplication::font();
    font.setFamily(u"DejaVu Sans"_s);
    QApplication::setFont(font);
}

void prepareForPreview() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString CvLibrary::previewModuleName() {
    return u"cv-library-preview"_s;
}

CvLibrary::CvLibrary(const QString& programFolder, const QString& helperFolder, QWidget* parent)
    : QMainWindow(parent), m_folder(programFolder), m_helpers(helperFolder) {
    setObjectName(u"CvLibrary"_s);
    // What a killed run of the library left in the program's scratch folder.
    clearScratchFolder();
    setWindowTitle(str(txt::kWindowTitle));
    setWindowIcon(QIcon(u":/icons/cv-designer.png"_s));
    // The form that writes a CV, and its edit (lock, save, discard).
    m_form = new form::CvForm(this);
    m_session = new form::EditSession(m_folder, m_form, this);
    m_draftTimer = new QTimer(this);
    m_draftTimer->setSingleShot(true);
    m_draftTimer->setInterval(kDraftDelayMs);
    connect(m_session, &form::EditSession::draftChanged, m_draftTimer, qOverload<>(&QTimer::start));
    connect(m_draftTimer, &QTimer::timeout, this, &CvLibrary::draftChanged);
    // Save is there from the first change on, before the preview follows.
    connect(m_form->undoStack(), &QUndoStack::cleanChanged, this, [this] { updateActions(); });
    buildActions();
    buildMenus();
    buildWidgets();
    restoreSize();
    watchFolder();
    reloadStore();
    updateActions();
}

CvLibrary::~CvLibrary() {
    if (m_pdfProcess) {
        m_pdfProcess->disconnect(this);
        m_pdfProcess->waitForFinished(30'000);
    }
    // The preview's widgets go with the window; the module stays loaded
    // until the program ends (its code may still be on the stack of a
    // pending event).
    delete m_preview;
    m_preview = nullptr;
}

// ---------------------------------------------------------------------------
// Building

void CvLibrary::buildActions() {
    const auto make = [this](QAction*& action, QStringView text, const QString& name,
                             const QKeySequence& key, void (CvLibrary::*slot)()) {
        action = new QAction(str(text), this);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
    };
    make(m_savePdf, txt::kSavePdf, u"savePdfAction"_s, QKeySequence(u"Ctrl+Shift+S"_s),
         &CvLibrary::savePdf);
    m_saveDocx = new QAction(str(txt::kSaveDocx), this);
    m_saveDocx->setObjectName(u"saveDocxAction"_s);
    m_saveDocx->setShortcut(QKeySequence(u"Ctrl+Shift+W"_s));
    connect(m_saveDocx, &QAction::triggered, this,
            [this] { saveDocument(office::OfficeFormat::Docx); });
    m_saveOdt = new QAction(str(txt::kSaveOdt), this);
    m_saveOdt->setObjectName(u"saveOdtAction"_s);
    m_saveOdt->setShortcut(QKeySequence(u"Ctrl+Shift+O"_s));
    connect(m_saveOdt, &QAction::triggered, this,
            [this] { saveDocument(office::OfficeFormat::Odt); });
    for (QAction* action : {m_saveDocx, m_saveOdt})
        action->setShortcutContext(Qt::WindowShortcut);
    // Ctrl+S saves the CV written in the form; the page has a key of its own.
    make(m_savePage, txt::kSavePage, u"savePageAction"_s, QKeySequence(u"Ctrl+Shift+H"_s),
         &CvLibrary::savePage);
    m_saveCv = new QAction(str(txt::kSaveCv), this);
    m_saveCv->setObjectName(u"saveCvAction"_s);
    m_saveCv->setShortcuts(QKeySequence::Save);
    connect(m_saveCv, &QAction::triggered, this, [this] { saveCv(); });
    make(m_newCv, txt::kNewCv, u"newCvAction"_s, QKeySequence(QKeySequence::New),
         &CvLibrary::newCv);
    m_undo = m_form->undoStack()->createUndoAction(this, str(txt::kUndo));
    m_undo->setObjectName(u"undoAction"_s);
    m_undo->setShortcuts(QKeySequence::Undo);
    m_redo = m_form->undoStack()->createRedoAction(this, str(txt::kRedo));
    m_redo->setObjectName(u"redoAction"_s);
    m_redo->setShortcuts(QKeySequence::Redo);
    for (QAction* action : {m_saveCv, m_undo, m_redo})
        action->setShortcutContext(Qt::WindowShortcut);
    make(m_print, txt::kPrint, u"printAction"_s, QKeySequence(u"Ctrl+P"_s), &CvLibrary::printPage);
    make(m_openInBrowser, txt::kOpenInBrowser, u"openInBrowserAction"_s, QKeySequence(u"Ctrl+B"_s),
         &CvLibrary::openInBrowser);
    m_exportThis = new QAction(str(txt::kExportThisJson), this);
    m_exportThis->setObjectName(u"exportJsonAction"_s);
    m_exportThis->setShortcut(QKeySequence(u"Ctrl+J"_s));
    connect(m_exportThis, &QAction::triggered, this, [this] { exportJson(false); });
    m_exportAll = new QAction(str(txt::kExportAllJson), this);
    m_exportAll->setObjectName(u"exportAllJsonAction"_s);
    m_exportAll->setShortcut(QKeySequence(u"Ctrl+Shift+J"_s));
    connect(m_exportAll, &QAction::triggered, this, [this] { exportJson(true); });
    make(m_import, txt::kImportJson, u"importJsonAction"_s, QKeySequence(u"Ctrl+I"_s),
         &CvLibrary::importJson);
    make(m_delete, txt::kDelete, u"deleteAction"_s, QKeySequence(Qt::Key_Delete),
         &CvLibrary::deleteSelected);
    make(m_openEditor, txt::kOpenEditor, u"openEditorAction"_s, QKeySequence(u"Ctrl+E"_s),
         &CvLibrary::openEditor);
    m_quit = new QAction(str(txt::kQuit), this);
    m_quit->setObjectName(u"quitAction"_s);
    m_quit->setShortcut(QKeySequence(u"Ctrl+Q"_s));
    connect(m_quit, &QAction::triggered, this, &QWidget::close);
    m_about = new QAction(str(txt::kAbout), this);
    m_about->setObjectName(u"aboutAction"_s);
    connect(m_about, &QAction::triggered, this, [this] {
        showMessage(this, str(txt::kWindowTitle), str(txt::kAboutText), MessageIcon::Information);
    });
}

void CvLibrary::buildMenus() {
    menuBar()->setObjectName(u"menuBar"_s);
    QMenu* file = menuBar()->addMenu(str(txt::kMenuFile));
    file->setObjectName(u"fileMenu"_s);
    file->addAction(m_newCv);
    file->addAction(m_saveCv);
    file->addSeparator();
    file->addAction(m_import);
    file->addAction(m_exportAll);
    file->addSeparator();
    file->addAction(m_openEditor);
    file->addSeparator();
    file->addAction(m_quit);
    QMenu* edit = menuBar()->addMenu(str(txt::kMenuEdit));
    edit->setObjectName(u"editMenu"_s);
    edit->addAction(m_undo);
    edit->addAction(m_redo);
    QMenu* cv = menuBar()->addMenu(str(txt::kMenuCv));
    cv->setObjectName(u"cvMenu"_s);
    cv->addAction(m_savePdf);
    cv->addAction(m_saveDocx);
    cv->addAction(m_saveOdt);
    cv->addAction(m_savePage);
    cv->addAction(m_print);
    cv->addAction(m_openInBrowser);
    cv->addSeparator();
    cv->addAction(m_exportThis);
    cv->addSeparator();
    cv->addAction(m_delete);
    QMenu* help = menuBar()->addMenu(str(txt::kMenuHelp));
    help->setObjectName(u"helpMenu"_s);
    help->addAction(m_about);
    for (QMenu* menu : {file, edit, cv, help})
        makeMenuRightToLeft(menu);
}

void CvLibrary::buildWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(u"central"_s);
    auto* outer = new QVBoxLayout(central);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(u"splitter"_s);
    splitter->setChildrenCollapsible(false);

    // The side: the list, the design, the buttons.
    auto* side = new QWidget(splitter);
    side->setObjectName(u"sidePanel"_s);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    auto* listLabel = new QLabel(str(txt::kListLabel), side);
    listLabel->setObjectName(u"listLabel"_s);
    m_list = new QTreeWidget(side);
    m_list->setObjectName(u"cvList"_s);
    m_list->setAccessibleName(str(txt::kListAccessible));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels(
        {str(txt::kColumnNumber), str(txt::kColumnName), str(txt::kColumnState)});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    listLabel->setBuddy(m_list);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem*, QTreeWidgetItem* previous) {
                followSelection(previous ? previous->data(0, Qt::UserRole).toLongLong() : 0);
            });
    m_list->viewport()->installEventFilter(this);

    auto* designRow = new QHBoxLayout;
    auto* designLabel = new QLabel(str(txt::kDesignLabel), side);
    designLabel->setObjectName(u"designLabel"_s);
    m_design = new QComboBox(side);
    m_design->setObjectName(u"designChoice"_s);
    m_design->setAccessibleName(str(txt::kDesignAccessible));
    for (const LibraryDesign& d : libraryDesigns())
        m_design->addItem(d.name, d.number);
    designLabel->setBuddy(m_design);
    designRow->addWidget(designLabel);
    designRow->addWidget(m_design, 1);
    connect(m_design, &QComboBox::currentIndexChanged, this, [this] {
        updatePreview();
        updateActions();
    });

    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(m_list, 1);
    sideLayout->addLayout(designRow);

    // The buttons: one for each action of the CV menu, and import.
    auto* exportButton = new QPushButton(str(txt::kExportJson), side);
    exportButton->setObjectName(u"exportJsonButton"_s);
    exportButton->setAccessibleName(str(txt::kExportJson));
    auto* exportMenu = new QMenu(exportButton);
    exportMenu->setObjectName(u"exportJsonMenu"_s);
    exportMenu->addAction(m_exportThis);
    exportMenu->addAction(m_exportAll);
    makeMenuRightToLeft(exportMenu);
    exportButton->setMenu(exportMenu);

    QList<QWidget*> tabChain{m_list, m_design};
    // The buttons two to a row: the side keeps its height for the list
    // with the tabs of the list and the form above it.
    auto* buttons = new QGridLayout;
    int placed = 0;
    const auto place = [&](QWidget* button) {
        buttons->addWidget(button, placed / 2, placed % 2);
        ++placed;
    };
    const auto addButton = [&](QAction* action, const QString& name) {
        auto* button = new QPushButton(action->text(), side);
        button->setObjectName(name);
        button->setAccessibleName(action->text().remove(u"…"_s));
        button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        place(button);
        tabChain << button;
    };
    addButton(m_savePdf, u"savePdfButton"_s);
    addButton(m_saveDocx, u"saveDocxButton"_s);
    addButton(m_saveOdt, u"saveOdtButton"_s);
    addButton(m_savePage, u"savePageButton"_s);
    addButton(m_print, u"printButton"_s);
    addButton(m_openInBrowser, u"openInBrowserButton"_s);
    place(exportButton);
    tabChain << exportButton;
    addButton(m_import, u"importJsonButton"_s);
    addButton(m_delete, u"deleteButton"_s);
    sideLayout->addLayout(buttons);

    // The preview (a placeholder until the view is ready), and beside it
    // the text a parser reads of the design's PDF.
    m_previewTabs = new QTabWidget(splitter);
    m_previewTabs->setObjectName(u"previewTabs"_s);
    m_previewTabs->setDocumentMode(true);
    m_previewTabs->setAccessibleName(str(txt::kPreviewTabsAccessible));
    m_previewTabs->tabBar()->setObjectName(u"previewTabBar"_s);
    m_previewTabs->tabBar()->setAccessibleName(str(txt::kPreviewTabsAccessible));
    m_previewStack = new QStackedWidget(m_previewTabs);
    m_previewStack->setObjectName(u"previewStack"_s);
    m_previewStack->setAccessibleName(str(txt::kPreviewAccessible));
    m_previewStack->setMinimumWidth(420);
    m_previewPlaceholder = new QLabel(str(txt::kPreviewStarting), m_previewStack);
    m_previewPlaceholder->setObjectName(u"previewPlaceholder"_s);
    m_previewPlaceholder->setAlignment(Qt::AlignCenter);
    m_previewPlaceholder->setWordWrap(true);
    m_previewPlaceholder->setAccessibleName(str(txt::kPreviewAccessible));
    m_previewPlaceholder->setFrameShape(QFrame::StyledPanel);
    m_previewStack->addWidget(m_previewPlaceholder);
    m_parserView = new ParserView(m_helpers, m_folder, m_previewTabs);
    m_previewTabs->addTab(m_previewStack, str(txt::kPreviewTab));
    m_previewTabs->addTab(m_parserView, str(txt::kParserTab));

    // The list and the form share the side: the form stands beside the
    // preview, with its save, undo and new buttons under it.
    m_sideTabs = new QTabWidget(splitter);
    m_sideTabs->setObjectName(u"sideTabs"_s);
    m_sideTabs->setDocumentMode(true);
    m_sideTabs->setAccessibleName(str(txt::kSideTabsAccessible));
    // The tabs are switched with Ctrl+Tab (and Ctrl+Page Down) from the list
    // or the form, as in a browser; Tab goes from control to control.
    m_sideTabs->tabBar()->setObjectName(u"sideTabBar"_s);
    m_sideTabs->tabBar()->setAccessibleName(str(txt::kSideTabsAccessible));
    m_sideTabs->setFocusPolicy(Qt::NoFocus);
    m_sideTabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_sideTabs->addTab(side, str(txt::kListTab));
    auto* formPage = new QWidget(m_sideTabs);
    formPage->setObjectName(u"formPage"_s);
    auto* formLayout = new QVBoxLayout(formPage);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(m_form, 1);
    auto* formButtons = new QHBoxLayout;
    for (QAction* action : {m_saveCv, m_undo, m_redo, m_newCv}) {
        auto* button = new QPushButton(action == m_undo   ? str(txt::kUndo)
                                       : action == m_redo ? str(txt::kRedo)
                                                          : action->text(),
                                       formPage);
        button->setObjectName(action->objectName().replace(u"Action"_s, u"Button"_s));
        button->setAccessibleName(button->text());
        button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        formButtons->addWidget(button);
    }
    formLayout->addLayout(formButtons);
    m_sideTabs->addTab(formPage, str(txt::kFormTab));
    splitter->addWidget(m_sideTabs);
    splitter->addWidget(m_previewTabs);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({420, 680});
    outer->addWidget(splitter, 1);

    // The notice after a file is written: where it went, and its folder.
    auto* notice = new QFrame(central);
    notice->setObjectName(u"noticeBar"_s);
    notice->setAccessibleName(str(txt::kNoticeAccessible));
    notice->setFrameShape(QFrame::StyledPanel);
    auto* noticeLayout = new QHBoxLayout(notice);
    m_noticeText = new QLabel(notice);
    m_noticeText->setObjectName(u"noticeText"_s);
    m_noticeText->setWordWrap(true);
    m_noticeText->setTextFormat(Qt::PlainText);
    m_noticeText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The notes of an import: a list of their own, one a line, in Arabic
    // under the notice's text (their JSON paths kept left to right).
    m_noticeNotes = new QLabel(notice);
    m_noticeNotes->setObjectName(u"noticeNotes"_s);
    m_noticeNotes->setTextFormat(Qt::PlainText);
    m_noticeNotes->setWordWrap(true);
    m_noticeNotes->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_noticeNotes->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    m_noticeNotes->hide();
    // A path reads left to right in a line of its own: inside the Arabic
    // sentence its folders would be shown out of order.
    m_noticePath = new QLabel(notice);
    m_noticePath->setObjectName(u"noticePath"_s);
    m_noticePath->setTextFormat(Qt::PlainText);
    m_noticePath->setWordWrap(true);
    m_noticePath->setLayoutDirection(Qt::LeftToRight);
    m_noticePath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_noticePath->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_noticePath->hide();
    auto* noticeTexts = new QVBoxLayout;
    noticeTexts->addWidget(m_noticeText);
    noticeTexts->addWidget(m_noticePath);
    noticeTexts->addWidget(m_noticeNotes);
    m_noticeOpenFolder = new QPushButton(str(txt::kOpenFolder), notice);
    m_noticeOpenFolder->setObjectName(u"openFolderButton"_s);
    auto* hide = new QPushButton(str(txt::kCloseNotice), notice);
    hide->setObjectName(u"hideNoticeButton"_s);
    noticeLayout->addLayout(noticeTexts, 1);
    noticeLayout->addWidget(m_noticeOpenFolder);
    noticeLayout->addWidget(hide);
    connect(m_noticeOpenFolder, &QPushButton::clicked, this, [this] {
        const QString opener = browserProgram();
        if (opener.isEmpty() || !QFileInfo::exists(opener)) {
            showError(str(txt::kNoBrowser) + u'\n' + native(opener));
            return;
        }
        if (!startProgram(opener, {m_noticeFolder}))
            showError(str(txt::kBrowserFailed) + u'\n' + native(opener));
    });
    connect(hide, &QPushButton::clicked, notice, &QWidget::hide);
    notice->hide();
    m_notice = notice;
    outer->addWidget(notice);
    tabChain << m_previewTabs << m_previewStack << m_noticeOpenFolder << hide;
    for (qsizetype i = 0; i + 1 < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain.at(i), tabChain.at(i + 1));

    setCentralWidget(central);
}

void CvLibrary::restoreSize() {
    // Neither size may exceed the screen: on a small or scaled screen (a
    // 1920 x 1080 one at twice the size leaves 960 x 540) a window taller
    // than the screen would hide its last buttons for good.
    QSize least = kLeastSize;
    QSize first = kFirstSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = (screen->availableSize() - kFrameAllowance).expandedTo(QSize(1, 1));
        least = least.boundedTo(room);
        first = first.boundedTo(room);
    }
    setMinimumSize(least);
    QSettings settings(settingsOrganisation(), settingsApplication());
    const QByteArray geometry = settings.value(u"window/geometry"_s).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(first);
    const int design = settings.value(u"preview/design"_s, 1).toInt();
    const int index = m_design->findData(design);
    m_design->setCurrentIndex(index >= 0 ? index : 0);
}

void CvLibrary::closeEvent(QCloseEvent* event) {
    if (!leaveEdit()) {
        event->ignore();
        return;
    }
    QSettings settings(settingsOrganisation(), settingsApplication());
    settings.setValue(u"window/geometry"_s, saveGeometry());
    settings.setValue(u"preview/design"_s, selectedDesign());
    QMainWindow::closeEvent(event);
}

bool CvLibrary::eventFilter(QObject* watched, QEvent* event) {
    // Once the list has been drawn the window is on screen: WebEngine may
    // start now, after the event loop has shown this frame.
    if (!m_previewStarted && event->type() == QEvent::Paint && m_list &&
        watched == m_list->viewport())
        QTimer::singleShot(0, this, &CvLibrary::startPreview);
    return QMainWindow::eventFilter(watched, event);
}

void CvLibrary::startPreview() {
    if (m_previewStarted)
        return;
    m_previewStarted = true;
    m_previewModule = std::make_unique<QLibrary>(m_helpers + u'/' + previewModuleName());
    auto make = reinterpret_cast<MakePagePreview>(m_previewModule->resolve(kMakePagePreviewSymbol));
    if (!make) {
        m_previewPlaceholder->setText(str(txt::kPreviewUnavailable) + u'\n' +
                                      m_previewModule->errorString());
        updateActions();
        return;
    }
    m_preview = make(m_previewStack);
    QWidget* view = m_preview->widget();
    view->setAccessibleName(str(txt::kPreviewAccessible));
    m_previewStack->addWidget(view);
    m_previewStack->setCurrentWidget(view);
    m_preview->setLoadedHandler([this](bool ok) { emit previewLoaded(ok); });
    QWidget::setTabOrder(m_previewStack, view);
    updatePreview();
    updateActions();
}

// ---------------------------------------------------------------------------
// The list and the preview

void CvLibrary::watchFolder() {
    m_watcher = new QFileSystemWatcher(this);
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(kReloadDelayMs);
    connect(m_reloadTimer, &QTimer::timeout, this, [this] { reloadStore(); });
    const auto changed = [this] { m_reloadTimer->start(); };
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    // The folder, since a save renames a new file over the old one (which
    // loses a watch on the file itself); the file for writes in place.
    if (QFileInfo(m_folder).isDir())
        m_watcher->addPath(m_folder);
}

void CvLibrary::reloadStore() {
    // The file itself is watched again after every change: a rename over it
    // ended the old watch.
    const QString dataPath = CvDataFile::pathInFolder(m_folder);
    if (QFileInfo(dataPath).isFile() && !m_watcher->files().contains(dataPath))
        m_watcher->addPath(dataPath);
    // The full CVs change on their own too (a photo set, a kill's change
    // finished by the next writer).
    const QString databasePath = FullCvDatabase::pathInFolder(m_folder);
    if (QFileInfo(databasePath).isFile() && !m_watcher->files().contains(databasePath))
        m_watcher->addPath(databasePath);

    // Whether another program writes the folder now (its lock comes and
    // goes with the folder's changes): the form is read-only meanwhile.
    m_session->checkFolder();
    QString reason;
    auto read = readSnapshot(m_folder, &reason);
    const StoredCv* before = selectedCv();
    const qsizetype keepNumber = before ? before->number : 0;
    const QByteArray keepBytes = before ? before->bytes : QByteArray();
    const bool firstRead = m_list->topLevelItemCount() == 0 && m_snapshot.content.isEmpty();
    m_storeProblem = read ? QString() : reason;
    if (!read) {
        m_snapshot = Snapshot();
        {
            // Not a choice of the user's: the form keeps what it holds.
            const QSignalBlocker blocker(m_list);
            m_list->clear();
        }
        if (!m_preview)
            m_previewPlaceholder->setText(str(txt::kCannotReadStore) + u'\n' + reason);
        updatePreview();
        updateActions();
        emit storeReloaded();
        return;
    }
    if (!firstRead && read->content == m_snapshot.content &&
        read->databaseStamp == m_snapshot.databaseStamp && m_list->topLevelItemCount() > 0)
        return;
    // A database that cannot be read is said once, calmly: the CVs are shown
    // from their records meanwhile.
    if (!read->databaseProblem.isEmpty() && read->databaseProblem != m_snapshot.databaseProblem)
        showNotice(read->databaseProblem);
    m_snapshot = std::move(*read);
    fillList(keepNumber, keepBytes);
    emit storeReloaded();
}

void CvLibrary::fillList(qsizetype keepNumber, const QByteArray& keepBytes) {
    // The CV to select: the same record where it still is (the nearest one
    // to its old place when several are alike), else the same number, else
    // the last one; the first at the start.
    const auto& cvs = m_snapshot.cvs;
    qsizetype target = 0;
    if (!keepBytes.isEmpty()) {
        for (const StoredCv& cv : cvs) {
            if (cv.bytes == keepBytes &&
                (target == 0 || qAbs(cv.number - keepNumber) < qAbs(target - keepNumber)))
                target = cv.number;
        }
    }
    if (target == 0 && !cvs.empty())
        target = keepNumber <= 0 ? 1 : qMin(keepNumber, qsizetype(cvs.size()));

    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const StoredCv& cv : cvs) {
        auto* item = new QTreeWidgetItem(m_list);
        // Marks above Arabic letters (the hamza of "أ") reach past the
        // face's ascent: a quarter of a line more keeps them inside the
        // row and its highlight.
        item->setSizeHint(0, QSize(0, m_list->fontMetrics().height() * 5 / 4));
        item->setText(0, QString::number(cv.number));
        item->setText(1, cv.ownerName.isEmpty() ? str(txt::kNoName) : cv.ownerName);
        item->setText(2, str(cv.complete ? txt::kComplete : txt::kIncomplete));
        item->setData(0, Qt::UserRole, cv.number);
        item->setData(0, Qt::AccessibleTextRole,
                      QString::number(cv.number) + u"، "_s + item->text(1) + u"، "_s +
                          item->text(2));
    }
    if (target > 0)
        m_list->setCurrentItem(m_list->topLevelItem(int(target - 1)));
    syncForm();
    updatePreview();
    updateActions();
}

const StoredCv* CvLibrary::selectedCv() const {
    const QTreeWidgetItem* item = m_list ? m_list->currentItem() : nullptr;
    if (!item)
        return nullptr;
    const qsizetype n = item->data(0, Qt::UserRole).toLongLong();
    if (n < 1 || n > qsizetype(m_snapshot.cvs.size()))
        return nullptr;
    return &m_snapshot.cvs[size_t(n - 1)];
}

qsizetype CvLibrary::selectedNumber() const {
    const StoredCv* cv = selectedCv();
    return cv ? cv->number : 0;
}

void CvLibrary::selectNumber(qsizetype number) {
    if (number >= 1 && number <= m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(int(number - 1)));
}

int CvLibrary::selectedDesign() const {
    return m_design->currentData().toInt();
}

void CvLibrary::selectDesign(int number) {
    const int index = m_design->findData(number);
    if (index >= 0)
        m_design->setCurrentIndex(index);
}

std::optional<Page> CvLibrary::selectedPage() const {
    const StoredCv* cv = selectedCv();
    if (!cv)
        return std::nullopt;
    return pageOf(m_folder, cv->whole, selectedDesign());
}

void CvLibrary::updatePreview() {
    updateParserView();
    if (!m_preview)
        return;
    const bool draft = m_session->showsDraft();
    const StoredCv* cv = selectedCv();
    if (draft) {
        // The CV as it is being typed, kept at the place the user reads.
        const WholeCv& typed = m_session->view().cv;
        if (const auto page = pageOf(m_folder, typed, selectedDesign())) {
            m_preview->showNextVersion(page->bytes, page->charset, page->fontStandIns);
            return;
        }
    } else if (!cv && !m_storeProblem.isEmpty()) {
        m_preview->showPage(messagePage(str(txt::kCannotReadStore), {m_storeProblem}), u"utf-8"_s,
                            false);
        return;
    }
    if (!cv && !draft) {
        m_preview->showPage(messagePage(str(txt::kNoCvHeading), {str(txt::kEmptyStore)}),
                            u"utf-8"_s, false);
        return;
    }
    if (const auto page = draft ? std::nullopt : selectedPage()) {
        m_preview->showPage(page->bytes, page->charset, page->fontStandIns);
        return;
    }
    QString reason;
    QString hint = str(txt::kRefusalHint);
    switch (pageRefusal(draft ? m_session->view().cv.screen : cv->screen, selectedDesign())) {
    case PageRefusal::Incomplete:
        reason = str(txt::kRefusalIncomplete);
        break;
    case PageRefusal::NoOwnerName:
        reason = str(txt::kRefusalNoOwner);
        break;
    case PageRefusal::NotAFileName:
    case PageRefusal::None:
        // The data is complete: only the name stands in the way.
        reason = str(txt::kRefusalNotAFileName) + u' ' + str(msg::kOwnerNotAFileNameReasons);
        hint = str(txt::kRefusalRenameHint);
        break;
    }
    m_preview->showPage(messagePage(str(txt::kRefusalHeading), {reason, hint}), u"utf-8"_s, false);
}

void CvLibrary::updateParserView() {
    const StoredCv* cv = selectedCv();
    const bool draft = m_session->showsDraft();
    const auto page = shownPage();
    const html::PageDesign* design = html::findPageDesign(selectedDesign());
    if ((cv || draft) && page && design)
        m_parserView->showPage(
            printablePage(*page), page->charset,
            html::cvWordsOnPage(*design, draft ? m_session->view().cv : cv->whole));
    else
        m_parserView->showNoPage(!cv && !m_storeProblem.isEmpty() ? str(txt::kCannotReadStore)
                                 : !cv                            ? str(txt::kEmptyStore)
                                                                  : str(txt::kRefusalHeading));
}

void CvLibrary::updateActions() {
    const StoredCv* cv = selectedCv();
    const bool hasCv = cv != nullptr;
    // Only whether there is a page: its bytes are made when it is shown or
    // saved, not once more at every change of the selection.
    const bool hasPage = cv && hasPageIn(cv->screen, selectedDesign());
    m_savePdf->setEnabled(hasPage && !m_pdfProcess);
    m_saveDocx->setEnabled(hasPage);
    m_saveOdt->setEnabled(hasPage);
    m_savePage->setEnabled(hasPage);
    m_print->setEnabled(hasPage && m_preview);
    m_openInBrowser->setEnabled(hasPage);
    m_exportThis->setEnabled(hasCv);
    m_exportAll->setEnabled(!m_snapshot.cvs.empty());
    m_delete->setEnabled(hasCv);
    m_saveCv->setEnabled(m_session->showsDraft());
}

// ---------------------------------------------------------------------------
// Messages

void CvLibrary::showNotice(const QString& text, const QString& folderToOpen,
                           const QStringList& notes, const QString& path) {
    m_noticeText->setText(text);
    m_noticePath->setText(QDir::toNativeSeparators(path));
    m_noticePath->setVisible(!path.isEmpty());
    m_noticeNotes->setText(notes.join(u'\n'));
    m_noticeNotes->setVisible(!notes.isEmpty());
    m_noticeFolder = folderToOpen;
    m_noticeOpenFolder->setVisible(!folderToOpen.isEmpty());
    m_notice->show();
}

void CvLibrary::showError(const QString& text) {
    showMessage(this, str(txt::kWindowTitle), text, MessageIcon::Error);
}

void CvLibrary::showWriteRefusal(const QString& lead, const WriteResult& result) {
    if (result.outcome == WriteOutcome::FolderInUse) {
        showError(msg::folderHeldInArabic(result.held, msg::LockedOut::Write, lead));
        return;
    }
    QString text = lead;
    if (!result.arabic.isEmpty())
        text += u'\n' + result.arabic;
    // A refusal is worded in Arabic; a failure gives the file and the
    // system's reason.
    if (result.outcome == WriteOutcome::Refused && !result.detail.isEmpty())
        text += u'\n' + result.detail.join(u'\n');
    else if (!result.reason.isEmpty())
        text += u'\n' + result.reason;
    showError(text);
}

// ---------------------------------------------------------------------------
// Writing files

QString CvLibrary::chooseOutput(const QString& caption, DialogFolder kind, const QString& fileName,
                                const QString& filter, bool replaceLink) {
    QString chosen = chooseFileToSave(this, caption, suggestedPath(kind, fileName), filter);
    if (chosen.isEmpty())
        return {};
    rememberFolder(kind, chosen);
    const QString ending = QFileInfo(fileName).suffix();
    if (QFileInfo(chosen).suffix().isEmpty() && !ending.isEmpty())
        chosen += u'.' + ending;
    const OutputTarget target = checkOutputTarget(
        chosen, m_folder, replaceLink ? OutputLinkRule::ReplaceLink : OutputLinkRule::WriteThrough);
    if (target.accepted())
        return chosen;
    showError(str(txt::kNotAnOutput) + u'\n' + native(chosen) + u'\n' + outputRefusalWords(target));
    return {};
}

void CvLibrary::savePdf() {
    const auto page = selectedPage();
    if (!page || m_pdfProcess)
        return;
    const QString maker = m_helpers + u"/cvtool-pdf"_s;
    if (!QFileInfo(maker).isExecutable()) {
        showError(str(txt::kNoPdfMaker) + u'\n' + native(maker));
        return;
    }
    const QString output = chooseOutput(str(txt::kSavePdfCaption), DialogFolder::Pdf,
                                        QFileInfo(pdfPathOf(page->defaultPath)).fileName(),
                                        str(txt::kPdfFilter), true);
    if (output.isEmpty())
        return;
    const QString absolute = QFileInfo(output).absoluteFilePath();
    auto* process = new QProcess(this);
    m_pdfProcess = process;
    process->setProgram(maker);
    process->setArguments({u"--charset"_s, page->charset, u"--output"_s, absolute, u"--folder"_s,
                           QFileInfo(m_folder).absoluteFilePath()});
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        m_notice->hide();
        showError(str(txt::kPdfFailed) + u'\n' + process->errorString());
        process->deleteLater();
        m_pdfProcess = nullptr;
        updateActions();
        emit pdfFinished(false);
    });
    connect(process, &QProcess::finished, this,
            [this, process, absolute](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                m_pdfProcess = nullptr;
                updateActions();
                if (status == QProcess::NormalExit && code == 0) {
                    showNotice(str(txt::kSavedPdf), QFileInfo(absolute).absolutePath(), {},
                               absolute);
                    emit pdfFinished(true);
                    return;
                }
                // The making message goes; the reason is the helper's own lines,
                // not the log its renderer writes to the same stream.
                m_notice->hide();
                QStringList reasons;
                const QString helperPrefix = u"cvtool-pdf: "_s;
                for (const QString& line : QString::fromUtf8(process->readAllStandardError())
                                               .split(u'\n', Qt::SkipEmptyParts))
                    if (line.startsWith(helperPrefix))
                        reasons << txt::keptLeftToRight(line.mid(helperPrefix.size()));
                if (reasons.isEmpty())
                    reasons << (status == QProcess::NormalExit ? u"exit code %1"_s.arg(code)
                                                               : process->errorString());
                showError(str(txt::kPdfFailed) + u'\n' + reasons.join(u'\n'));
                emit pdfFinished(false);
            });
    updateActions();
    showNotice(str(txt::kMakingPdf));
    process->start();
    process->write(printablePage(*page));
    process->closeWriteChannel();
}

void CvLibrary::saveDocument(office::OfficeFormat format) {
    const StoredCv* cv = selectedCv();
    const int design = selectedDesign() == 5 ? 5 : 4;
    const auto page = cv ? pageOf(m_folder, cv->whole, design) : std::nullopt;
    if (!page)
        return;
    const bool docx = format == office::OfficeFormat::Docx;
    const QString output = chooseOutput(
        str(docx ? txt::kSaveDocxCaption : txt::kSaveOdtCaption), DialogFolder::Document,
        QFileInfo(office::officePathOf(page->defaultPath, format)).fileName(),
        str(docx ? txt::kDocxFilter : txt::kOdtFilter), true);
    if (output.isEmpty())
        return;
    const office::OfficeWrite written = office::writeOfficeFile(
        output, m_folder, wholeCvOf(*cv), *office::languageOfDesign(design), format);
    if (written.outcome != office::OfficeWrite::Outcome::Written) {
        showError(str(txt::kCannotWriteFile) + u'\n' + native(output) +
                  (written.reason.isEmpty() ? QString() : u'\n' + written.reason));
        return;
    }
    showNotice(str(docx ? txt::kSavedDocx : txt::kSavedOdt), QFileInfo(output).absolutePath(), {},
               output);
}

void CvLibrary::savePage() {
    const auto page = selectedPage();
    if (!page)
        return;
    const QString output =
        chooseOutput(str(txt::kSavePageCaption), DialogFolder::Page,
                     QFileInfo(page->defaultPath).fileName(), str(txt::kPageFilter), true);
    if (output.isEmpty())
        return;
    if (const QString error =
            writeResultFile(output, page->bytes, m_folder, OutputLinkRule::ReplaceLink);
        !error.isEmpty()) {
        showError(error);
        return;
    }
    showNotice(str(txt::kSavedPage), QFileInfo(output).absolutePath(), {}, output);
}

void CvLibrary::printPage() {
    const auto page = selectedPage();
    if (!m_preview || !page)
        return;
    // The PDF on its way to the printer is a whole copy of the CV: it is
    // made in a folder of the program's own, which the next start clears
    // should this run be killed meanwhile.
    // Print to file gives the renderer's own PDF (the words stay text), as
    // Save as PDF does, never over the folder's data or lock file.
    PagePreview::PrintRequest request;
    request.printableBytes = printablePage(*page);
    request.charset = page->charset;
    request.workFolder = newScratchFolder(u"print"_s);
    request.programFolder = QFileInfo(m_folder).absoluteFilePath();
    request.documentName = QFileInfo(page->defaultPath).completeBaseName();
    m_preview->print(this, request, [this](bool ok, const QString& reason, const QString& pdfFile) {
        if (!pdfFile.isEmpty() && ok)
            showNotice(str(txt::kSavedPdf), QFileInfo(pdfFile).absolutePath(), {}, pdfFile);
        else if (!pdfFile.isEmpty())
            showPrintToFileFailure(pdfFile, reason);
        else if (ok)
            showNotice(str(txt::kPrinted));
        else
            showError(str(txt::kPrintFailed) + u'\n' + reason);
    });
}

// A file the print dialog chose that takes no result (the folder's data
// file, a folder ...) is worded as the save dialogs word it; any other
// failure gives the renderer's reason.
void CvLibrary::showPrintToFileFailure(const QString& pdfFile, const QString& reason) {
    const OutputTarget target = checkOutputTarget(pdfFile, m_folder, OutputLinkRule::ReplaceLink);
    if (!target.accepted()) {
        showError(str(txt::kNotAnOutput) + u'\n' + native(pdfFile) + u'\n' +
                  outputRefusalWords(target));
        return;
    }
    showError(str(txt::kPdfFailed) + u'\n' + reason);
}

void CvLibrary::openInBrowser() {
    const auto page = selectedPage();
    if (!page)
        return;
    // As the editor's export: the page in the program folder, then the
    // browser on it.
    // The copy for the browser forbids scripts, forms and remote loads: the
    // CV may come from anyone.
    if (const QString error = writeResultFile(page->defaultPath, browserCopyOf(page->bytes),
                                              m_folder, OutputLinkRule::ReplaceLink);
        !error.isEmpty()) {
        showError(error);
        return;
    }
    const QString folder = QFileInfo(page->defaultPath).absolutePath();
    const QString browser = browserProgram();
    const bool present = !browser.isEmpty() && QFileInfo(browser).isFile();
    if (present && startProgram(browser, {page->defaultPath})) {
        showNotice(str(txt::kOpenedInBrowser), folder, {}, page->defaultPath);
        return;
    }
    // Written, but nothing shows it: the user is told so, and where the
    // page is, to open it by hand. The folder button needs the opener.
    showNotice(str(txt::kPageNotOpened), present ? folder : QString(), {}, page->defaultPath);
    showError(str(present ? txt::kBrowserFailed : txt::kNoBrowser) + u'\n' + native(browser) +
              u'\n' + str(txt::kPageWrittenAt) + u'\n' + native(page->defaultPath));
}

void CvLibrary::exportJson(bool all) {
    const StoredCv* cv = selectedCv();
    if ((!all && !cv) || (all && m_snapshot.cvs.empty()))
        return;
    QString name;
    if (all)
        name = str(txt::kAllCvsFileName);
    else if (html::isUsablePageFileName(cv->ownerName, u".json"_s))
        name = cv->ownerName + u".json"_s;
    else
        name = u"CV %1.json"_s.arg(cv->number);
    const QString output = chooseOutput(str(txt::kExportJsonCaption), DialogFolder::Json, name,
                                        str(txt::kJsonFilter), false);
    if (output.isEmpty())
        return;
    QByteArray text;
    if (all) {
        std::vector<QJsonObject> documents;
        for (const StoredCv& each : m_snapshot.cvs)
            documents.push_back(resume::exportDocument(each.record, each.whole.document));
        text = resume::resumeText(documents);
    } else {
        text = resume::resumeText(resume::exportDocument(cv->record, cv->whole.document));
    }
    if (const QString error = writeResultFile(output, text, m_folder, OutputLinkRule::WriteThrough);
        !error.isEmpty()) {
        showError(error);
        return;
    }
    showNotice(str(txt::kSavedJson), QFileInfo(output).absolutePath(), {}, output);
}

void CvLibrary::importJson() {
    // The form's unsaved changes first: their lock would keep the import out.
    if (!leaveEdit())
        return;
    // A folder held by another program is told before a file is picked;
    // the import checks again under its own lock.
    if (const auto held = folderRefusalNow(m_folder)) {
        showWriteRefusal(str(txt::kImportNotNow), *held);
        return;
    }
    const QString input =
        chooseFileToOpen(this, str(txt::kImportJsonCaption), startFolder(DialogFolder::Import),
                         str(txt::kJsonFilter));
    if (input.isEmpty())
        return;
    rememberFolder(DialogFolder::Import, input);
    // Only a plain file is read: a named pipe would block the window.
    QFile file;
    FileKind kind = FileKind::Missing;
    QString readError;
    QByteArray text;
    if (openRegularFileForReading(file, input, &kind, &readError)) {
        text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            readError = file.errorString();
    } else if (kind == FileKind::Directory) {
        readError = str(txt::kTargetIsFolder);
    } else if (kind != FileKind::Missing && kind != FileKind::Regular) {
        readError = str(txt::kTargetNotAFile);
    }
    if (!readError.isEmpty() || !file.isOpen()) {
        showError(str(txt::kCannotReadFile) + u'\n' + native(input) + u'\n' + readError);
        return;
    }
    const WriteResult result = importResumeText(m_folder, text, QFileInfo(input).absolutePath());
    if (result.outcome != WriteOutcome::Done) {
        showWriteRefusal(str(txt::kImportRefused), result);
        return;
    }
    reloadStore();
    selectNumber(result.first);
    if (result.notes.isEmpty())
        showNotice(txt::kImported.toString().arg(txt::cvCountInArabic(result.added)));
    else
        showNotice(txt::kImportedNotes.toString().arg(txt::cvCountInArabic(result.added)),
                   QString(), result.notes);
}

void CvLibrary::deleteSelected() {
    if (!selectedCv() || !leaveEdit())
        return;
    const StoredCv* cv = selectedCv();
    if (!cv)
        return;
    const qsizetype n = cv->number;
    const QString name = cv->ownerName.isEmpty() ? str(txt::kNoName) : cv->ownerName;
    const QByteArray bytes = cv->bytes;
    // A folder held by another program is told before the question; the
    // delete checks again under its own lock.
    if (const auto held = folderRefusalNow(m_folder)) {
        showWriteRefusal(str(txt::kDeleteRefused), *held);
        return;
    }
    QStringList question{txt::kDeleteQuestion.toString().arg(n).arg(name)};
    if (n < qsizetype(m_snapshot.cvs.size()))
        question << str(txt::kDeleteMovesUp);
    question << str(txt::kDeleteIsFinal);
    if (!askToConfirm(this, str(txt::kDeleteTitle), question.join(u'\n'), str(txt::kDeleteConfirm)))
        return;
    const WriteResult result = deleteCv(m_folder, n, bytes);
    if (result.outcome == WriteOutcome::Refused) {
        showError(str(txt::kDeleteRefused) + u'\n' + str(txt::kChangedMeanwhile));
        reloadStore();
        return;
    }
    if (result.outcome != WriteOutcome::Done) {
        showWriteRefusal(str(txt::kDeleteRefused), result);
        return;
    }
    QString reason;
    if (auto read = readSnapshot(m_folder, &reason)) {
        m_snapshot = std::move(*read);
        fillList(n, QByteArray()); // the CV that took its place, or the last
        emit storeReloaded();
    } else {
        reloadStore();
    }
    showNotice(txt::kDeleted.toString().arg(name));
}

void CvLibrary::openEditor() {
    const QString editor = m_helpers + u"/cv-designer"_s;
    if (!QFileInfo(editor).isExecutable() || !startProgram(editor, {}))
        showError(str(txt::kEditorFailed) + u'\n' + native(editor));
}

// ---------------------------------------------------------------------------
// The form

std::optional<Page> CvLibrary::shownPage() const {
    if (m_session->showsDraft())
        return pageOf(m_folder, m_session->view().cv, selectedDesign());
    return selectedPage();
}

void CvLibrary::draftChanged() {
    m_form->showRecordView(m_session->view());
    // A CV just opened in the form shows the page the preview has already:
    // it is not loaded again.
    const auto page = shownPage();
    if (!m_preview || !page || page->bytes != m_preview->shownBytes())
        updatePreview();
    updateActions();
}

void CvLibrary::followSelection(qsizetype previous) {
    const qsizetype now = selectedNumber();
    const bool leaving = m_session->isNew() || now != m_session->number();
    if (leaving && !leaveEdit()) {
        // The user stays with the CV being written.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentItem(previous >= 1 && previous <= m_list->topLevelItemCount()
                                   ? m_list->topLevelItem(int(previous - 1))
                                   : nullptr);
        return;
    }
    syncForm(true);
    updatePreview();
    updateActions();
}

void CvLibrary::syncForm(bool chosen) {
    if (m_session->hasUnsavedChanges() || (m_session->isNew() && !chosen))
        return;
    const StoredCv* cv = selectedCv();
    // The same CV, unchanged: the form stays as it is (and where it is).
    if (cv && !m_session->isNew() && cv->number == m_session->number() &&
        cv->bytes == m_session->openedBytes() &&
        resume::CvDraft::ofStored(cv->whole) == m_form->draft())
        return;
    if (!cv && !m_session->isNew() && m_session->number() == 0)
        return;
    m_session->open(cv);
}

bool CvLibrary::leaveEdit() {
    if (!m_session->hasUnsavedChanges())
        return true;
    const UnsavedQuestion question{
        str(txt::kUnsavedTitle),  txt::kUnsavedQuestion.toString().arg(m_session->shownName()),
        str(txt::kUnsavedSave),   str(txt::kUnsavedDiscard),
        str(txt::kUnsavedCancel),
    };
    switch (askAboutUnsavedChanges(this, question)) {
    case UnsavedAnswer::Save:
        return saveCv(false);
    case UnsavedAnswer::Discard:
        m_session->discard();
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool CvLibrary::saveCv(bool selectSaved) {
    if (!m_session->showsDraft())
        return true;
    const QString name = m_session->shownName();
    const WriteResult result = m_session->save();
    if (result.outcome != WriteOutcome::Done) {
        showWriteRefusal(str(txt::kSaveCvRefused), result);
        updateActions();
        return false;
    }
    reloadStore();
    if (selectSaved)
        selectNumber(result.first);
    showNotice(txt::kSavedCv.toString().arg(name).arg(result.first));
    updateActions();
    return true;
}

void CvLibrary::newCv() {
    if (!leaveEdit())
        return;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentItem(nullptr);
    }
    m_session->openNew();
    m_sideTabs->setCurrentIndex(1);
    if (QWidget* name = m_form->findChild<QWidget*>(u"person_name"_s))
        name->setFocus(Qt::OtherFocusReason);
    updatePreview();
    updateActions();
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_cv_library.cpp"
