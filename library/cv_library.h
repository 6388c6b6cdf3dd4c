// CvLibrary: the window of the CV library. On one side the CVs stored in the
// program folder's data file and the choice of design; on the other a live
// preview of the chosen CV in the chosen design; actions that save it as a
// PDF or a page, print it, open it in the browser, export and import JSON
// Resume files and delete a CV. The list and the preview follow the data
// file when another program changes it.
//
// The window puts together its parts, each a class of its own: the actions
// and menus (LibraryActions, from library/action_table.h), the preview's
// place (PreviewPlace), the notice bar (NoticeBar), the JSON actions
// (JsonTransfer), the page of the selection (PageCache) and the PDF helper's
// run (PdfJob, of the core).
#pragma once

#include "library/library_store.h"
#include "library/page_cache.h"
#include "office/office_file.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QTreeWidget;

namespace cv {
class PdfJob;
struct PdfJobResult;
} // namespace cv

namespace cv::library {

class JsonTransfer;
class LibraryActions;
class NoticeBar;
class PagePreview;
class PreviewPlace;

class CvLibrary : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: where the data file is and where pages are saved by
    // default. helperFolder: where cvtool-pdf, the preview module and the
    // editor are found (the folder of the executable).
    CvLibrary(const QString& programFolder, const QString& helperFolder, QWidget* parent = nullptr);
    ~CvLibrary() override;

    // Loads the preview module and starts WebEngine; done once, on the first
    // paint of the window (or at once, when asked).
    void startPreview();
    // The preview once it is started; nullptr before, or when the module
    // could not be loaded.
    PagePreview* preview() const;

    // The number of the selected CV, 0 when none is.
    qsizetype selectedNumber() const;
    void selectNumber(qsizetype number);
    int selectedDesign() const;
    void selectDesign(int number);
    const Snapshot& snapshot() const { return m_snapshot; }

    // The file name of the preview module in the helper folder.
    static QString previewModuleName();

    // What the actions do: the slots of the action table
    // (library/action_table.h).
    void savePdf();
    // A Word or OpenDocument file of design 5 when it is chosen, else of
    // design 4, the Arabic CV.
    void saveDocx();
    void saveOdt();
    void savePage();
    void printPage();
    void openInBrowser();
    void exportThisJson();
    void exportAllJson();
    void importJson();
    void deleteSelected();
    void openEditor();
    void quit();
    void showAbout();

signals:
    // Each time the preview view has loaded a page (a CV's, or a refusal).
    void previewLoaded(bool ok);
    // A PDF asked for with Save as PDF has been written (ok) or has failed.
    void pdfFinished(bool ok);
    // The list was read anew from the data file.
    void storeReloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void restoreSize();
    void watchFolder();

    void reloadStore();
    void setSnapshot(Snapshot snapshot);
    void fillList(qsizetype keepNumber, const QByteArray& keepBytes);
    // The selection or the design changed: the preview and the actions
    // follow, from one page.
    void selectionChanged();
    void updatePreview();
    void updateActions();
    const StoredCv* selectedCv() const;
    // The page of the selected CV in the chosen design, made once for them.
    const std::optional<Page>& selectedPage();

    void saveDocument(office::OfficeFormat format);
    void pdfJobFinished(const PdfJobResult& result);
    void showPrintToFileFailure(const QString& pdfFile, const QString& reason);
    void showError(const QString& text);

    QString m_folder;
    QString m_storeProblem; // why the data file could not be read, when it could not
    QString m_helpers;
    Snapshot m_snapshot;
    PageCache m_pages;

    LibraryActions* m_actions = nullptr;
    QTreeWidget* m_list = nullptr;
    QComboBox* m_design = nullptr;
    PreviewPlace* m_place = nullptr;
    NoticeBar* m_notice = nullptr;
    std::unique_ptr<JsonTransfer> m_json;

    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_reloadTimer = nullptr;
    PdfJob* m_pdfJob = nullptr;
    QString m_pdfOutput; // the file the running PDF job writes
};

} // namespace cv::library
