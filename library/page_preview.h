// PagePreview: what the library window asks of the view that draws a page.
// The view itself lives in the preview module (library/preview), the one
// part of the library that links Qt WebEngine; the window loads that module
// only once it is on screen, so that its start does not wait for WebEngine's
// libraries. This header is the whole of what the two share: an abstract
// class with no code, and the name of the module's one exported function.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace cv::library {

class PagePreview {
public:
    virtual ~PagePreview() = default;

    // The widget that draws the page; owned by the parent given to the
    // module's function.
    virtual QWidget* widget() = 0;

    // Draws the page from memory: exactly these bytes, read in the given
    // character set. fontStandIns: the page names the Windows Arabic fonts,
    // for which faces of this system are brought in. No script runs and no
    // request leaves the page.
    virtual void showPage(const QByteArray& bytes, const QString& charset, bool fontStandIns) = 0;

    // A new version of the page shown (the CV as it is being typed): drawn
    // as showPage() draws it, the view kept at its scroll place.
    virtual void showNextVersion(const QByteArray& bytes, const QString& charset,
                                 bool fontStandIns) = 0;

    // The bytes handed over by the last showPage().
    virtual QByteArray shownBytes() const = 0;

    // Called each time a page handed over by showPage() has loaded.
    virtual void setLoadedHandler(std::function<void(bool ok)> handler) = 0;

    // What a print is handed.
    struct PrintRequest {
        // The bytes of the page's printed copy (the page with the print
        // style, as its PDF is made), read in charset.
        QByteArray printableBytes;
        QString charset;
        // Where the PDF on its way to a printer is made: an empty folder of
        // the program's own (never the system's shared temporary folder),
        // which the preview removes with what it holds once the print has
        // ended, or been cancelled or refused.
        QString workFolder;
        // The folder whose data file and lock file a PDF never replaces.
        QString programFolder;
        // The document's name: the print job's title, and the name the
        // dialog offers for print to file.
        QString documentName;
    };

    // Asks for a printer with the system's print dialog and prints the
    // page. To a printer: done(true, {}, {}) once it is printed. To a file
    // (the dialog's "print to file"): the renderer's own PDF of the page,
    // the one Save as PDF writes, whose words stay text, written there all
    // or nothing; done(ok, reason, the file's path). done(false, reason,
    // ...) when it failed, and nothing when the dialog was cancelled.
    virtual void
    print(QWidget* dialogParent, const PrintRequest& request,
          std::function<void(bool ok, const QString& reason, const QString& pdfFile)> done) = 0;

    // What the print dialog was left at.
    enum class PrinterChoice {
        Cancelled,
        Printer, // a printer: the sheets go to it as pictures
        File,    // print to file: the printer's output file takes the PDF
    };
    // What stands in for the print dialog: it is handed the printer (A4,
    // 15 mm margins) to set up and answers what was chosen. An empty one
    // brings the system's dialog back, whose choice is a file when it set
    // an output file. Tests print to a PDF file this way, as to a printer
    // or as to a file.
    using PrinterChooser = std::function<PrinterChoice(QPrinter& printer, QWidget* dialogParent)>;
    virtual void setPrinterChooser(PrinterChooser chooser) = 0;
};

// The module's exported function: extern "C" PagePreview* NAME(QWidget* parent).
using MakePagePreview = PagePreview* (*)(QWidget* parent);
inline constexpr char kMakePagePreviewSymbol[] = "cvLibraryMakePagePreview";

} // namespace cv::library
