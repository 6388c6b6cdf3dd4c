// PdfPrint: prints a page to an A4 portrait PDF file with margins of 15 mm,
// through a SafePage (safe_page.h), and writes the file all or nothing (a
// link at its name is replaced, its target left alone), or keeps the PDF in
// memory. One print per object; finished() tells how it ended. Used by
// cvtool-pdf and, in the program's own process, by the CV library.
#pragma once

#include "render/safe_page.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace cv::render {

class PdfPrint : public QObject {
    Q_OBJECT
public:
    explicit PdfPrint(QObject* parent = nullptr);
    ~PdfPrint() override;

    // Shows the page bytes (in the MIME charset charset, with the font
    // stand-ins when asked) in a SafePage of its own and prints it. For a
    // design's PDF hand over html::pageForPrinting() of its bytes.
    void printBytes(const QByteArray& bytes, const QString& charset, bool fontStandIns,
                    const QString& outputPath, int timeoutMs);

    // Prints a page shown in a SafePage as it is shown (waits until it is
    // ready). The page must outlive the print.
    void printShown(SafePage* page, const QString& outputPath, int timeoutMs);

    // The program folder whose data file and lock file the PDF must never
    // replace, whatever stands at the output's name when it is written (a
    // link swapped in meanwhile included); before the print starts. None by
    // default.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }

    // Keeps the PDF in memory instead of writing a file (the output path
    // is then not used): pdf() holds it once finished(true) is emitted.
    // Before the print starts.
    void setKeepInMemory(bool keep) { m_keepInMemory = keep; }
    const QByteArray& pdf() const { return m_pdf; }

    // Whether the page's fonts were still loading when the font wait ran
    // out (the PDF was then made with the faces it had).
    bool fontWaitRanOut() const { return m_fontWaitRanOut; }

signals:
    // message says why when ok is false.
    void finished(bool ok, const QString& message);

private:
    void start(const QString& outputPath, int timeoutMs);
    void onReady(bool ok);
    void printNow();
    void finish(bool ok, const QString& message);

    SafePage* m_ownPage = nullptr; // the page of printBytes()
    QPointer<SafePage> m_page;
    QString m_output;
    QString m_programFolder;
    QByteArray m_pdf; // the PDF kept in memory
    QTimer m_deadline;
    bool m_started = false;
    bool m_done = false;
    bool m_fontWaitRanOut = false;
    bool m_keepInMemory = false;
};

} // namespace cv::render
