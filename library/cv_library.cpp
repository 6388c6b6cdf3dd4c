#include "library/cv_library.h"

#include "export/page_designs.h"
#include "export/parser_words.h"
#include "export/pdf_job.h"
#include "library/browser_copy.h"
#include "library/form/cv_form.h"
#include "library/form/edit_session.h"
#include "library/json_transfer.h"
#include "library/library_actions.h"
#include "library/library_dialogs.h"
#include "library/library_settings.h"
#include "library/library_texts.h"
#include "library/notice_bar.h"
#include "library/page_preview.h"
#include "library/preview_place.h"
#include "library/result_files.h"
#include "office/office_file.h"
#include "platform/arabic_ui.h"
#include "platform/desktop.h"
#include "platform/scratch_folder.h"
#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/full_cv_database.h"
#include "store/output_target.h"
#include "store/shared_messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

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

// The buttons of the side panel under the list and the design, in their
// order: one for each action of the CV menu, and import; the JSON export's
// button (its menu: this CV, every CV) stands where the row without an
// action is.
struct SideButton {
    std::optional<ActionId> action;
    QStringView objectName;
};
constexpr SideButton kSideButtons[] = {
    {ActionId::SavePdf, u"savePdfButton"}, {ActionId::SaveDocx, u"saveDocxButton"},
    {ActionId::SaveOdt, u"saveOdtButton"}, {ActionId::SavePage, u"savePageButton"},
    {ActionId::Print, u"printButton"},     {ActionId::OpenInBrowser, u"openInBrowserButton"},
    {std::nullopt, u"exportJsonButton"},   {ActionId::ImportJson, u"importJsonButton"},
    {ActionId::Delete, u"deleteButton"},
};

// The buttons under the form, for its actions.
constexpr SideButton kFormButtons[] = {
    {ActionId::SaveCv, u"saveCvButton"},
    {ActionId::Undo, u"undoButton"},
    {ActionId::Redo, u"redoButton"},
    {ActionId::NewCv, u"newCvButton"},
};

} // namespace

QString CvLibrary::previewModuleName() {
    return PreviewPlace::previewModuleName();
}

CvLibrary::CvLibrary(const QString& programFolder, const QString& helperFolder, QWidget* parent)
    : QMainWindow(parent), m_folder(programFolder), m_helpers(helperFolder),
      m_pages([programFolder](const WholeCv& cv, int design) {
          return pageOf(programFolder, cv, design);
      }) {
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
    m_actions = new LibraryActions(this);
    m_actions->fillMenuBar(menuBar());
    // Save is there from the first change on, before the preview follows;
    // undo and redo while the form's history has a step that way.
    QUndoStack* history = m_form->undoStack();
    connect(history, &QUndoStack::cleanChanged, this, [this] { updateActions(); });
    connect(history, &QUndoStack::canUndoChanged, m_actions->action(ActionId::Undo),
            &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, m_actions->action(ActionId::Redo),
            &QAction::setEnabled);
    m_actions->action(ActionId::Undo)->setEnabled(history->canUndo());
    m_actions->action(ActionId::Redo)->setEnabled(history->canRedo());
    m_pdfJob = new PdfJob(this);
    connect(m_pdfJob, &PdfJob::finished, this, &CvLibrary::pdfJobFinished);
    buildWidgets();
    m_json = std::make_unique<JsonTransfer>(this, m_folder, m_notice);
    restoreSize();
    watchFolder();
    reloadStore();
    updateActions();
}

CvLibrary::~CvLibrary() {
    // A PDF on its way is finished, not cut off; nothing is told of it.
    m_pdfJob->disconnect(this);
    m_pdfJob->waitForFinished(30'000);
}

// ---------------------------------------------------------------------------
// Building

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
    connect(m_design, &QComboBox::currentIndexChanged, this, &CvLibrary::selectionChanged);

    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(m_list, 1);
    sideLayout->addLayout(designRow);

    QList<QWidget*> tabChain{m_list, m_design};
    // The buttons two to a row: the side keeps its height for the list,
    // with the tabs of the list and the form above it.
    auto* buttons = new QGridLayout;
    int placed = 0;
    for (const SideButton& row : kSideButtons) {
        QPushButton* button = nullptr;
        if (row.action) {
            button = m_actions->buttonFor(*row.action, row.objectName, side);
        } else {
            button = new QPushButton(str(txt::kExportJson), side);
            button->setObjectName(row.objectName.toString());
            button->setAccessibleName(str(txt::kExportJson));
            auto* exportMenu = new QMenu(button);
            exportMenu->setObjectName(u"exportJsonMenu"_s);
            exportMenu->addAction(m_actions->action(ActionId::ExportThisJson));
            exportMenu->addAction(m_actions->action(ActionId::ExportAllJson));
            makeMenuRightToLeft(exportMenu);
            button->setMenu(exportMenu);
        }
        buttons->addWidget(button, placed / 2, placed % 2);
        ++placed;
        tabChain << button;
    }
    sideLayout->addLayout(buttons);

    // The preview (a placeholder until the view is ready), and beside it
    // the text a parser reads of the design's PDF.
    m_place = new PreviewPlace(m_helpers, m_folder, splitter);
    connect(m_place, &PreviewPlace::started, this, [this] {
        updatePreview();
        updateActions();
    });
    connect(m_place, &PreviewPlace::loaded, this, &CvLibrary::previewLoaded);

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
    for (const SideButton& row : kFormButtons)
        formButtons->addWidget(m_actions->buttonFor(*row.action, row.objectName, formPage));
    formLayout->addLayout(formButtons);
    m_sideTabs->addTab(formPage, str(txt::kFormTab));

    splitter->addWidget(m_sideTabs);
    splitter->addWidget(m_place);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({420, 680});
    outer->addWidget(splitter, 1);
    m_splitter = splitter;
    connect(m_sideTabs, &QTabWidget::currentChanged, this, &CvLibrary::makeRoomForTheForm);

    // The notice after a file is written: where it went, and its folder.
    m_notice = new NoticeBar(central);
    outer->addWidget(m_notice);
    tabChain << m_place->tabStops() << m_notice->tabStops();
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
    if (m_place && !m_place->isStarted() && event->type() == QEvent::Paint && m_list &&
        watched == m_list->viewport())
        QTimer::singleShot(0, this, &CvLibrary::startPreview);
    return QMainWindow::eventFilter(watched, event);
}

void CvLibrary::startPreview() {
    m_place->start();
}

PagePreview* CvLibrary::preview() const {
    return m_place->preview();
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
        setSnapshot(Snapshot());
        {
            // Not a choice of the user's: the form keeps what it holds.
            const QSignalBlocker blocker(m_list);
            m_list->clear();
        }
        if (!preview())
            m_place->setPlaceholderText(str(txt::kCannotReadStore) + u'\n' + reason);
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
        m_notice->showNotice(read->databaseProblem);
    setSnapshot(std::move(*read));
    fillList(keepNumber, keepBytes);
    emit storeReloaded();
}

void CvLibrary::setSnapshot(Snapshot snapshot) {
    m_snapshot = std::move(snapshot);
    m_pages.forget();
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

const std::optional<Page>& CvLibrary::selectedPage() {
    static const std::optional<Page> none;
    const StoredCv* cv = selectedCv();
    return cv ? m_pages.pageOf(*cv, selectedDesign()) : none;
}

void CvLibrary::selectionChanged() {
    updatePreview();
    updateActions();
}

void CvLibrary::updatePreview() {
    const bool draft = m_session->showsDraft();
    const StoredCv* cv = selectedCv();
    const int design = selectedDesign();
    const html::PageDesign* d = html::findPageDesign(design);
    if (draft) {
        // The CV as it is being typed, kept at the place the user reads.
        const WholeCv& typed = m_session->view().cv;
        if (const auto page = pageOf(m_folder, typed, design)) {
            m_place->showPage(*page, printablePage(*page),
                              d ? html::cvWordsOnPage(*d, typed) : QStringList(), true);
            return;
        }
        showRefusal(pageRefusal(typed.screen, design));
        return;
    }
    if (!cv && !m_storeProblem.isEmpty()) {
        m_place->showNoPage(str(txt::kCannotReadStore), {m_storeProblem},
                            str(txt::kCannotReadStore));
        return;
    }
    if (!cv) {
        m_place->showNoPage(str(txt::kNoCvHeading), {str(txt::kEmptyStore)}, str(txt::kEmptyStore));
        return;
    }
    if (const auto& page = m_pages.pageOf(*cv, design)) {
        m_place->showPage(*page, m_pages.printableOf(*cv, design),
                          d ? html::cvWordsOnPage(*d, cv->whole) : QStringList());
        return;
    }
    showRefusal(pageRefusal(cv->screen, design));
}

void CvLibrary::showRefusal(PageRefusal refusal) {
    QString reason;
    QString hint = str(txt::kRefusalHint);
    switch (refusal) {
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
    m_place->showNoPage(str(txt::kRefusalHeading), {reason, hint}, str(txt::kRefusalHeading));
}

void CvLibrary::updateActions() {
    const StoredCv* cv = selectedCv();
    const bool hasCv = cv != nullptr;
    // Only whether there is a page: its bytes are made when it is shown or
    // saved, not once more at every change of the selection.
    const bool hasPage = cv && hasPageIn(cv->screen, selectedDesign());
    const auto enable = [this](ActionId id, bool on) { m_actions->action(id)->setEnabled(on); };
    enable(ActionId::SavePdf, hasPage && !m_pdfJob->isRunning());
    enable(ActionId::SaveDocx, hasPage);
    enable(ActionId::SaveOdt, hasPage);
    enable(ActionId::SavePage, hasPage);
    enable(ActionId::Print, hasPage && preview());
    enable(ActionId::OpenInBrowser, hasPage);
    enable(ActionId::ExportThisJson, hasCv);
    enable(ActionId::ExportAllJson, !m_snapshot.cvs.empty());
    enable(ActionId::Delete, hasCv);
    enable(ActionId::SaveCv, m_session->showsDraft());
}

// ---------------------------------------------------------------------------
// Messages

void CvLibrary::showError(const QString& text) {
    showLibraryError(this, text);
}

// ---------------------------------------------------------------------------
// Writing files

void CvLibrary::savePdf() {
    const auto page = selectedPage();
    if (!page || m_pdfJob->isRunning())
        return;
    const QString maker = pdfHelperIn(m_helpers);
    if (!QFileInfo(maker).isExecutable()) {
        showError(str(txt::kNoPdfMaker) + u'\n' + nativePath(maker));
        return;
    }
    const QString output = chooseOutput(
        this, m_folder, str(txt::kSavePdfCaption), DialogFolder::Pdf,
        QFileInfo(pdfPathOf(page->defaultPath)).fileName(), str(txt::kPdfFilter), true);
    if (output.isEmpty())
        return;
    m_pdfOutput = QFileInfo(output).absoluteFilePath();
    PdfJobRequest request;
    request.helper = maker;
    request.printableBytes = printablePage(*page);
    request.charset = page->charset;
    request.programFolder = m_folder;
    request.pdfFile = m_pdfOutput;
    m_pdfJob->start(request);
    updateActions();
    m_notice->showNotice(str(txt::kMakingPdf));
}

void CvLibrary::pdfJobFinished(const PdfJobResult& result) {
    updateActions();
    if (result.done()) {
        m_notice->showNotice(str(txt::kSavedPdf), QFileInfo(m_pdfOutput).absolutePath(), {},
                             m_pdfOutput);
        emit pdfFinished(true);
        return;
    }
    // The making message goes; the reason is the helper's own lines, not
    // the log its renderer writes to the same stream.
    m_notice->hide();
    QStringList reasons;
    switch (result.outcome) {
    case PdfJobOutcome::Done:
        break;
    case PdfJobOutcome::NoHelper:
        reasons << str(txt::kNoPdfMaker) << nativePath(pdfHelperIn(m_helpers));
        break;
    case PdfJobOutcome::FailedToStart:
    case PdfJobOutcome::TimedOut:
        reasons << result.systemReason;
        break;
    case PdfJobOutcome::Failed:
        for (const QString& line : result.helperReasons())
            reasons << txt::keptLeftToRight(line);
        if (reasons.isEmpty())
            reasons << (result.crashed ? result.systemReason
                                       : u"exit code %1"_s.arg(result.exitCode));
        break;
    }
    showError(str(txt::kPdfFailed) + u'\n' + reasons.join(u'\n'));
    emit pdfFinished(false);
}

void CvLibrary::saveDocx() {
    saveDocument(office::OfficeFormat::Docx);
}

void CvLibrary::saveOdt() {
    saveDocument(office::OfficeFormat::Odt);
}

void CvLibrary::saveDocument(office::OfficeFormat format) {
    const StoredCv* cv = selectedCv();
    const int design = selectedDesign() == 5 ? 5 : 4;
    const auto page = cv ? pageOf(m_folder, cv->whole, design) : std::nullopt;
    if (!page)
        return;
    const bool docx = format == office::OfficeFormat::Docx;
    const QString output =
        chooseOutput(this, m_folder, str(docx ? txt::kSaveDocxCaption : txt::kSaveOdtCaption),
                     DialogFolder::Document,
                     QFileInfo(office::officePathOf(page->defaultPath, format)).fileName(),
                     str(docx ? txt::kDocxFilter : txt::kOdtFilter), true);
    if (output.isEmpty())
        return;
    const office::OfficeWrite written = office::writeOfficeFile(
        output, m_folder, wholeCvOf(*cv), *office::languageOfDesign(design), format);
    if (written.outcome != office::OfficeWrite::Outcome::Written) {
        showError(str(txt::kCannotWriteFile) + u'\n' + nativePath(output) +
                  (written.reason.isEmpty() ? QString() : u'\n' + written.reason));
        return;
    }
    m_notice->showNotice(str(docx ? txt::kSavedDocx : txt::kSavedOdt),
                         QFileInfo(output).absolutePath(), {}, output);
}

void CvLibrary::savePage() {
    const auto page = selectedPage();
    if (!page)
        return;
    const QString output =
        chooseOutput(this, m_folder, str(txt::kSavePageCaption), DialogFolder::Page,
                     QFileInfo(page->defaultPath).fileName(), str(txt::kPageFilter), true);
    if (output.isEmpty())
        return;
    if (const QString error =
            writeResultFile(output, page->bytes, m_folder, OutputLinkRule::ReplaceLink);
        !error.isEmpty()) {
        showError(error);
        return;
    }
    m_notice->showNotice(str(txt::kSavedPage), QFileInfo(output).absolutePath(), {}, output);
}

void CvLibrary::printPage() {
    const auto page = selectedPage();
    PagePreview* view = preview();
    if (!view || !page)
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
    view->print(this, request, [this](bool ok, const QString& reason, const QString& pdfFile) {
        if (!pdfFile.isEmpty() && ok)
            m_notice->showNotice(str(txt::kSavedPdf), QFileInfo(pdfFile).absolutePath(), {},
                                 pdfFile);
        else if (!pdfFile.isEmpty())
            showPrintToFileFailure(pdfFile, reason);
        else if (ok)
            m_notice->showNotice(str(txt::kPrinted));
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
        showError(notAnOutputMessage(pdfFile, target));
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
        m_notice->showNotice(str(txt::kOpenedInBrowser), folder, {}, page->defaultPath);
        return;
    }
    // Written, but nothing shows it: the user is told so, and where the
    // page is, to open it by hand. The folder button needs the opener.
    m_notice->showNotice(str(txt::kPageNotOpened), present ? folder : QString(), {},
                         page->defaultPath);
    showError(str(present ? txt::kBrowserFailed : txt::kNoBrowser) + u'\n' + nativePath(browser) +
              u'\n' + str(txt::kPageWrittenAt) + u'\n' + nativePath(page->defaultPath));
}

void CvLibrary::exportThisJson() {
    m_json->exportJson(m_snapshot, selectedCv(), false);
}

void CvLibrary::exportAllJson() {
    m_json->exportJson(m_snapshot, selectedCv(), true);
}

void CvLibrary::importJson() {
    // The form's unsaved changes first: their lock would keep the import out.
    if (!leaveEdit())
        return;
    m_json->importJson([this](qsizetype first) {
        reloadStore();
        selectNumber(first);
    });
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
        showWriteRefusal(this, str(txt::kDeleteRefused), *held);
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
        showWriteRefusal(this, str(txt::kDeleteRefused), result);
        return;
    }
    QString reason;
    if (auto read = readSnapshot(m_folder, &reason)) {
        setSnapshot(std::move(*read));
        fillList(n, QByteArray()); // the CV that took its place, or the last
        emit storeReloaded();
    } else {
        reloadStore();
    }
    m_notice->showNotice(txt::kDeleted.toString().arg(name));
}

void CvLibrary::openEditor() {
    const QString editor = m_helpers + u"/cv-designer"_s;
    if (!QFileInfo(editor).isExecutable() || !startProgram(editor, {}))
        showError(str(txt::kEditorFailed) + u'\n' + nativePath(editor));
}

// ---------------------------------------------------------------------------
// The form

std::optional<Page> CvLibrary::shownPage() {
    if (m_session->showsDraft())
        return pageOf(m_folder, m_session->view().cv, selectedDesign());
    return selectedPage();
}

void CvLibrary::draftChanged() {
    m_form->showRecordView(m_session->view());
    // A CV just opened in the form shows the page the preview has already:
    // it is not loaded again.
    const auto page = shownPage();
    if (!preview() || !page || page->bytes != preview()->shownBytes())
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
        showWriteRefusal(this, str(txt::kSaveCvRefused), result);
        updateActions();
        return false;
    }
    reloadStore();
    if (selectSaved)
        selectNumber(result.first);
    m_notice->showNotice(txt::kSavedCv.toString().arg(name).arg(result.first));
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

void CvLibrary::makeRoomForTheForm(int tab) {
    // The least width of the preview beside a form that shows the two
    // versions of a CV side by side.
    constexpr int kLeastPreviewWidth = 480;
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() != 2)
        return;
    if (tab != 1) {
        // Back at the list: the side as the user had it.
        if (!m_sidesBeforeForm.isEmpty())
            m_splitter->setSizes(m_sidesBeforeForm);
        m_sidesBeforeForm.clear();
        return;
    }
    const int wanted = sizes[0] + form::CvForm::kSideBySideWidth - m_form->width();
    const int total = sizes[0] + sizes[1];
    if (m_form->width() >= form::CvForm::kSideBySideWidth || total - wanted < kLeastPreviewWidth)
        return;
    m_sidesBeforeForm = sizes;
    m_splitter->setSizes({wanted, total - wanted});
}

void CvLibrary::saveFormCv() {
    saveCv();
}

void CvLibrary::undo() {
    m_form->undoStack()->undo();
}

void CvLibrary::redo() {
    m_form->undoStack()->redo();
}

void CvLibrary::quit() {
    close();
}

void CvLibrary::showAbout() {
    showMessage(this, str(txt::kWindowTitle), str(txt::kAboutText), MessageIcon::Information);
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_cv_library.cpp"
