// PdfPrinter: prints one HTML page, given as bytes in a named character set,
// to an A4 portrait PDF file with margins of 15 mm, using Qt WebEngine
// without a window. The file is written all or nothing.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QWebEnginePage;
class QWebEngineProfile;

namespace cv::pdf {

class PdfPrinter : public QObject {
    Q_OBJECT
public:
    explicit PdfPrinter(QObject* parent = nullptr);
    ~PdfPrinter() override;

    // Starts the work; finished() tells how it ended. timeoutMs bounds the
    // whole of it.
    void print(const QByteArray& page, const QString& charset, const QString& outputPath,
               int timeoutMs);

signals:
    // message says why when ok is false.
    void finished(bool ok, const QString& message);

private:
    void onLoaded(bool ok);
    void waitForFonts(int triesLeft);
    void printNow();
    void finish(bool ok, const QString& message);

    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    QString m_output;
    QTimer m_deadline;
    bool m_done = false;
};

} // namespace cv::pdf
