// PreviewPlace: the preview's side of the library window, two tabs: the
// preview of the chosen CV's page (a placeholder until the preview module is
// loaded, or where it cannot be) and the view of what a parser reads of the
// page's PDF (ParserView). It loads the preview module (library/
// page_preview.h) when asked, once; the window says what to show.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <memory>

class QLabel;
class QLibrary;
class QStackedWidget;

namespace cv::library {

class PagePreview;
class ParserView;
struct Page;

class PreviewPlace : public QTabWidget {
    Q_OBJECT
public:
    // helperFolder: where the preview module and cvtool-pdf are;
    // programFolder: the folder whose files the PDF helper never replaces.
    PreviewPlace(const QString& helperFolder, const QString& programFolder,
                 QWidget* parent = nullptr);
    // The preview's widgets go with the place; the module stays loaded
    // until the program ends (its code may still be on the stack of a
    // pending event).
    ~PreviewPlace() override;

    // The file name of the preview module in the helper folder.
    static QString previewModuleName();

    // Loads the preview module and starts WebEngine; done once. started()
    // follows, whether or not the module could be loaded.
    void start();
    bool isStarted() const { return m_started; }
    // The preview once it is started; nullptr before, or when the module
    // could not be loaded.
    PagePreview* preview() const { return m_preview; }

    // Shows the page of a CV: its bytes in the preview, its printed copy's
    // text in the parser view, which checks that the CV's words come back.
    // keepPlace: the next version of the page being read (the form's
    // draft), shown at the place the reader had scrolled to.
    void showPage(const Page& page, const QByteArray& printableBytes, const QStringList& cvWords,
                  bool keepPlace = false);
    // No page: a short page of heading and paragraphs in the preview, and
    // parserWhy in the parser view.
    void showNoPage(const QString& heading, const QStringList& paragraphs,
                    const QString& parserWhy);
    // What the placeholder says while no preview is there.
    void setPlaceholderText(const QString& text);

    // Its own widgets, in the window's Tab order.
    QList<QWidget*> tabStops() const;

signals:
    // The module was loaded, or could not be: what is shown may be given again.
    void started();
    // Each time the preview view has loaded a page (a CV's, or a message).
    void loaded(bool ok);

private:
    QString m_helpers;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_placeholder = nullptr;
    ParserView* m_parserView = nullptr;
    std::unique_ptr<QLibrary> m_module;
    PagePreview* m_preview = nullptr;
    bool m_started = false;
};

} // namespace cv::library
