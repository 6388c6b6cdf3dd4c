// ParserView: the view beside the preview that shows the text of the chosen
// design's PDF as an applicant tracking system reads it (cvtool-pdf --text:
// the PDF's text layer in reading order, as pdftotext gives it), with a
// button that copies it for an online application form, and a line naming
// the CV's words that do not come back whole in it. The text is made by
// cvtool-pdf in a process of its own, off the window's thread, and only
// while the view is on screen: a page handed over meanwhile waits until the
// view is shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QLabel;
class QTextEdit;
class QPushButton;

namespace cv {
class PdfJob;
struct PdfJobResult;
} // namespace cv

namespace cv::library {

class ParserView : public QWidget {
    Q_OBJECT
public:
    // helperFolder: where cvtool-pdf is; programFolder: the folder whose
    // own files the helper is told never to write.
    ParserView(const QString& helperFolder, const QString& programFolder,
               QWidget* parent = nullptr);
    ~ParserView() override;

    // The page whose PDF text to show (its printable bytes in charset, as
    // cvtool pdf hands them to its renderer), and the CV's own words as the
    // page shows them, which the text should give back.
    void showPage(const QByteArray& printableBytes, const QString& charset,
                  const QStringList& cvWords);
    // No page for the CV: why, in place of the text.
    void showNoPage(const QString& why);

    // The text shown, as "copy as text" copies it: the PDF's text with its
    // pages one after the other (no form feeds); empty while none is shown.
    QString text() const { return m_shownText; }
    // The CV's words that did not come back whole, for the text shown.
    QStringList missingWords() const { return m_missing; }

signals:
    // Each time a text was made for a page (ok), or could not be (not ok).
    void textMade(bool ok);

protected:
    bool event(QEvent* event) override;

private:
    void makeTextIfShown();
    void stopMaking();
    void textJobFinished(const PdfJobResult& result);
    void showText(const QString& text);
    void showFailure(const QString& reason);

    QString m_helpers;
    QString m_folder;
    PdfJob* m_job; // makes the text

    QLabel* m_state = nullptr;
    QTextEdit* m_text = nullptr;
    QLabel* m_missingLine = nullptr;
    QPushButton* m_copy = nullptr;

    QByteArray m_bytes; // the page waiting for its text, or whose text is shown
    QString m_charset;
    QStringList m_cvWords;
    bool m_pending = false; // the page's text is still to be made
    QString m_shownText;
    QStringList m_missing;
};

} // namespace cv::library
