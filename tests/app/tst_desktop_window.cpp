// The window on a desktop: with Qt's Arabic translation loaded the window
// is drawn as before and the message boxes keep their direction while their
// button and the fields' context menus read in Arabic; the submenus are drawn
// right to left and show owner names as typed; an exported page is handed to
// the desktop's opener, with a UTF-8 locale where the program has none.
#include "platform/arabic_ui.h"
#include "platform/text.h"
#include "store/cv_record.h"
#include "support/menu_ink.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <clocale>

using namespace cv;

namespace {

const QString kOk = QString::fromUtf16(u"حسنًا");

bool hasArabicLetter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF)
            return true;
    }
    return false;
}

// Every page of the window, with text in its fields and the focus in none
// of them (no caret to blink between two grabs).
QList<QImage> grabPages(WindowFixture& f) {
    for (int k = 0; k < kTextFieldCount; ++k)
        f.text1(k)->setText(QStringLiteral("نص %1 text").arg(k));
    f.text1(5)->setText(QStringLiteral("name@example.com"));
    QList<QImage> pages;
    for (int page = 0; page < 5; ++page) {
        f.window->PCmd_Click(page);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        pages << f.window->grab().toImage();
    }
    return pages;
}

// A data file of CVs with these owner names, made elsewhere: it may hold
// characters that the window does not let one type.
void writeStore(const QString& folder, const QStringList& owners) {
    QByteArray bytes;
    for (const QString& owner : owners) {
        CvScreen s = CvScreen::atStartUp();
        for (int k = 0; k < kTextFieldCount; ++k)
            s.text[k] = QStringLiteral("حقل %1").arg(k);
        s.text[kOwnerNameField] = owner;
        bytes += recordFromScreen(s).toBytes();
    }
    QVERIFY(cvtest::writeFile(folder + QStringLiteral("/CVDat.MRV"), bytes));
}

// Pops the file menu up, then the submenu, as the user does, and grabs both.
struct Grabbed {
    QImage file;
    QImage submenu;
};

Grabbed grabSubmenu(WindowFixture& f, const QString& name) {
    auto* file = f.find<QMenu>(QStringLiteral("Fil1"));
    auto* submenu = f.find<QMenu>(name);
    Grabbed grabbed;
    f.window->menuBar()->setActiveAction(file->menuAction());
    if (!QTest::qWaitFor([&] { return file->isVisible(); }))
        return grabbed;
    grabbed.file = file->grab().toImage();
    file->setActiveAction(submenu->menuAction());
    if (QTest::qWaitFor([&] { return submenu->isVisible(); })) {
        submenu->setActiveAction(nullptr);
        grabbed.submenu = submenu->grab().toImage();
    }
    file->close();
    return grabbed;
}

void checkSubmenusDrawnRightToLeft() {
    // The item texts of each submenu end at one right edge, as far from the
    // menu's right side as those of the file menu.
    QTemporaryDir dir;
    writeStore(dir.path(), {QStringLiteral("Ali"), QStringLiteral("Abdulrahman Mohammed Alqahtani"),
                            QString::fromUtf16(u"منى")});
    WindowFixture f(dir.path());
    auto* file = f.find<QMenu>(QStringLiteral("Fil1"));
    for (const QString& name : {QStringLiteral("CVOpen"), QStringLiteral("CVExport2html")}) {
        const Grabbed grabbed = grabSubmenu(f, name);
        QVERIFY2(!grabbed.submenu.isNull(), qPrintable(name));
        const MenuInk fileInk = menuInkOf(*file, grabbed.file, f.action("CVNew"));
        const int margin = file->width() - fileInk.right;
        auto* menu = f.find<QMenu>(name);
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        int items = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            ++items;
            const MenuInk ink = menuInkOf(*menu, grabbed.submenu, a);
            QVERIFY2(ink.width() > 0, qPrintable(name));
            QVERIFY2(std::abs(menu->width() - ink.right - margin) <= 2,
                     qPrintable(QStringLiteral("%1 %2: ends at %3 of %4, file menu margin %5")
                                    .arg(name, a->text())
                                    .arg(ink.right)
                                    .arg(menu->width())
                                    .arg(margin)));
        }
        QCOMPARE(items, 3);
    }
}

} // namespace

class TestDesktopWindow : public QObject {
    Q_OBJECT
private slots:
    // Before the translation is loaded.
    void submenusDrawnRightToLeft();
    // Loads it.
    void translationLeavesTheWindowAsDrawn();
    void submenusDrawnRightToLeftWithTranslation();
    void messageBoxReadsArabic();
    void fieldContextMenusReadArabic();
    void ownerNamesShownAsTyped();
    void pageHandedToTheDesktopOpener();
    void noOpenerShowsThePath_data();
    void noOpenerShowsThePath();
    void openerGetsUtf8Locale_data();
    void openerGetsUtf8Locale();
    void realStartRunsTheProgram_data();
    void realStartRunsTheProgram();
};

void TestDesktopWindow::translationLeavesTheWindowAsDrawn() {
    // Loading the translation turns the application right to left; the
    // window, which sets its own directions, must look exactly as before.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QList<QImage> before;
    {
        WindowFixture f;
        before = grabPages(f);
    }
    QVERIFY(installArabicTranslation(*QCoreApplication::instance()));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    WindowFixture f;
    const QList<QImage> after = grabPages(f);
    QCOMPARE(after.size(), before.size());
    for (int page = 0; page < before.size(); ++page)
        QVERIFY2(after[page] == before[page], qPrintable(QStringLiteral("page %1").arg(page)));
    QCOMPARE(f.window->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.text1(5)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(f.text1(6)->layoutDirection(), Qt::RightToLeft);
}

void TestDesktopWindow::messageBoxReadsArabic() {
    QVERIFY(installArabicTranslation(*QCoreApplication::instance()));
    setMessageHandler({});
    QWidget parent;
    QString button;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    Qt::Alignment alignment;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->buttons().size(), 1);
        button = box->buttons().at(0)->text();
        direction = box->layoutDirection();
        alignment = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->alignment();
        box->accept();
    });
    showMessage(&parent, Creat_CV::applicationTitle(), QStringLiteral("تم حفظ بيانات سيرة:"),
                MessageIcon::Information);
    QCOMPARE(button, kOk);
    QCOMPARE(direction, Qt::LeftToRight);
    QVERIFY(alignment & Qt::AlignRight);
    QVERIFY(alignment & Qt::AlignAbsolute);
}

void TestDesktopWindow::fieldContextMenusReadArabic() {
    QVERIFY(installArabicTranslation(*QCoreApplication::instance()));
    WindowFixture f;
    for (int k : {5, 6}) {
        f.text1(k)->setText(QStringLiteral("abc"));
        std::unique_ptr<QMenu> menu(f.text1(k)->createStandardContextMenu());
        int items = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            ++items;
            QVERIFY2(hasArabicLetter(a->text()), qPrintable(a->text()));
        }
        QVERIFY(items >= 5);
    }
}

void TestDesktopWindow::submenusDrawnRightToLeft() {
    // Drawn by the menus themselves, even where the application is left to
    // right (no translation).
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    checkSubmenusDrawnRightToLeft();
}

void TestDesktopWindow::submenusDrawnRightToLeftWithTranslation() {
    QVERIFY(installArabicTranslation(*QCoreApplication::instance()));
    checkSubmenusDrawnRightToLeft();
}

void TestDesktopWindow::ownerNamesShownAsTyped() {
    // "&" is drawn, not taken as an access key; a tab becomes a space.
    QTemporaryDir dir;
    writeStore(dir.path(), {QStringLiteral("A&B"), QStringLiteral("AB"),
                            QStringLiteral("Ali\tOmar"), QStringLiteral("&&x")});
    WindowFixture f(dir.path());
    QCOMPARE(f.action("CVOpens(0)")->text(), QStringLiteral("A&&B"));
    QCOMPARE(f.action("CVOpens(1)")->text(), QStringLiteral("AB"));
    QCOMPARE(f.action("CVOpens(2)")->text(), QStringLiteral("Ali Omar"));
    QCOMPARE(f.action("CVOpens(3)")->text(), QStringLiteral("&&&&x"));
    const QImage image = grabSubmenu(f, QStringLiteral("CVOpen")).submenu;
    QVERIFY(!image.isNull());
    auto* open = f.find<QMenu>(QStringLiteral("CVOpen"));
    const int ampersand = QFontMetrics(open->font()).horizontalAdvance(u'&');
    const MenuInk withAmpersand = menuInkOf(*open, image, f.action("CVOpens(0)"));
    const MenuInk without = menuInkOf(*open, image, f.action("CVOpens(1)"));
    QVERIFY2(withAmpersand.width() >= without.width() + ampersand - 2,
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(withAmpersand.width())
                            .arg(without.width())
                            .arg(ampersand)));
    // Opening still reads the record as stored.
    f.action("CVOpens(2)")->trigger();
    QCOMPARE(f.text1(6)->text(), QStringLiteral("Ali\tOmar"));
}

void TestDesktopWindow::pageHandedToTheDesktopOpener() {
    // The opener at its fixed place gets the page's path as its one
    // argument, once per export; where the machine lacks it, nothing starts
    // and each export says where its page is.
    setBrowserProgram(QString());
#ifdef Q_OS_LINUX
    QCOMPARE(browserProgram(), QStringLiteral("/usr/bin/xdg-open"));
#endif
    const bool present = QFileInfo(browserProgram()).isFile();
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("Huda Saleh"));
    f.window->Write_Data_2HTML_Files(0);
    f.window->Write_Data_2HTML_Files(2);
    f.window->Write_Data_2HTML_Files(2);
    const QStringList pages{f.file(QStringLiteral("Huda Saleh1.HTM")),
                            f.file(QStringLiteral("Huda Saleh3.HTM")),
                            f.file(QStringLiteral("Huda Saleh3.HTM"))};
    for (const QString& page : pages)
        QVERIFY(QFileInfo(page).isFile());
    QCOMPARE(f.started.size(), present ? size_t(3) : size_t(0));
    for (size_t i = 0; i < f.started.size(); ++i) {
        QCOMPARE(f.started[i].program, browserProgram());
        QCOMPARE(f.started[i].arguments, QStringList{QDir::toNativeSeparators(pages[int(i)])});
    }
    // Without the opener each export names its page instead.
    QCOMPARE(f.messages.size(), present ? size_t(0) : size_t(3));
}

void TestDesktopWindow::noOpenerShowsThePath_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("no file at that place") << QString();
    QTest::newRow("a folder at that place") << QStringLiteral("folder");
}

void TestDesktopWindow::noOpenerShowsThePath() {
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString opener = dir.path() + QStringLiteral("/xdg-open");
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(opener));
    setBrowserProgram(opener);
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("Sami"));
    f.window->Write_Data_2HTML_Files(1);
    setBrowserProgram(QString());
    const QString page = f.file(QStringLiteral("Sami2.HTM"));
    QVERIFY(QFileInfo(page).isFile());
    QVERIFY(f.started.empty());
    // The page is there to be opened by hand: the window says where.
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(f.messages[0].text,
             QStringLiteral("حُفظت الصفحة، ولكن تعذر تشغيل المتصفح لعرضها. يمكنك فتحها بنفسك "
                            "من:\r\u2066") +
                 QDir::toNativeSeparators(page) + QStringLiteral("\u2069"));
}

// Sets the environment variables and this process's character type for the
// life of the object, and puts them back after.
class LocaleScope {
public:
    LocaleScope(const QByteArray& characterType, const QMap<QByteArray, QByteArray>& variables)
        : savedType_(std::setlocale(LC_CTYPE, nullptr)) {
        for (const char* name : kNames) {
            if (qEnvironmentVariableIsSet(name))
                savedVariables_.insert(name, qgetenv(name));
            qunsetenv(name);
        }
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            qputenv(it.key().constData(), it.value());
        ok_ = std::setlocale(LC_CTYPE, characterType.constData()) != nullptr;
    }
    ~LocaleScope() {
        std::setlocale(LC_CTYPE, savedType_.constData());
        for (const char* name : kNames) {
            if (savedVariables_.contains(name))
                qputenv(name, savedVariables_.value(name));
            else
                qunsetenv(name);
        }
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    bool ok() const { return ok_; }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};

private:
    QByteArray savedType_;
    QMap<QByteArray, QByteArray> savedVariables_;
    bool ok_ = false;
};

void TestDesktopWindow::openerGetsUtf8Locale_data() {
    // This process's character type, the locale variables it runs with, and
    // those the opener must get (an empty value: not set).
    using Variables = QMap<QByteArray, QByteArray>;
    QTest::addColumn<QByteArray>("characterType");
    QTest::addColumn<Variables>("own");
    QTest::addColumn<Variables>("opener");
    const QByteArray utf8 = "C.UTF-8";
    QTest::newRow("no locale set")
        << QByteArray("C") << Variables{} << Variables{{"LC_CTYPE", utf8}};
    QTest::newRow("LANG=C") << QByteArray("C") << Variables{{"LANG", "C"}}
                            << Variables{{"LANG", "C"}, {"LC_CTYPE", utf8}};
    QTest::newRow("LC_CTYPE=POSIX under a UTF-8 LANG")
        << QByteArray("C") << Variables{{"LANG", utf8}, {"LC_CTYPE", "POSIX"}}
        << Variables{{"LANG", utf8}, {"LC_CTYPE", utf8}};
    QTest::newRow("LC_ALL=C outweighs the rest")
        << QByteArray("C") << Variables{{"LC_ALL", "C"}, {"LANG", "ar_EG.UTF-8"}}
        << Variables{{"LC_ALL", utf8}, {"LANG", "ar_EG.UTF-8"}};
    QTest::newRow("a UTF-8 locale the machine lacks")
        << QByteArray("C") << Variables{{"LANG", "xx_XX.UTF-8"}}
        << Variables{{"LANG", "xx_XX.UTF-8"}, {"LC_CTYPE", utf8}};
    QTest::newRow("a UTF-8 locale, left as it is")
        << utf8 << Variables{{"LANG", utf8}} << Variables{{"LANG", utf8}};
    QTest::newRow("UTF-8 from LC_ALL, left as it is")
        << utf8 << Variables{{"LC_ALL", utf8}, {"LANG", "C"}}
        << Variables{{"LC_ALL", utf8}, {"LANG", "C"}};
}

void TestDesktopWindow::openerGetsUtf8Locale() {
    using Variables = QMap<QByteArray, QByteArray>;
    QFETCH(QByteArray, characterType);
    QFETCH(Variables, own);
    QFETCH(Variables, opener);
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/xdg-open");
    QVERIFY(cvtest::writeFile(program, QByteArray()));
    setBrowserProgram(program);
    qputenv("CV_TEST_MARK", "kept");
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هدى صالح"));
    {
        LocaleScope scope(characterType, own);
        QVERIFY(scope.ok());
        f.window->Write_Data_2HTML_Files(0);
    }
    setBrowserProgram(QString());
    qunsetenv("CV_TEST_MARK");
    QCOMPARE(f.started.size(), size_t(1));
    const StartedProgram& started = f.started.front();
    QCOMPARE(started.program, program);
    QCOMPARE(started.arguments,
             QStringList{QDir::toNativeSeparators(f.file(QStringLiteral("هدى صالح1.HTM")))});
    for (const char* name : LocaleScope::kNames) {
        const QString key = QLatin1String(name);
        QCOMPARE(started.environment.contains(key), opener.contains(name));
        QCOMPARE(started.environment.value(key), QString::fromLatin1(opener.value(name)));
    }
    // Everything else is passed on as it is.
    QCOMPARE(started.environment.value(QStringLiteral("CV_TEST_MARK")), QStringLiteral("kept"));
}

// Without a stand-in the program is started for real and left running on its
// own: a start that works says so, one that cannot start says so too.
void TestDesktopWindow::realStartRunsTheProgram_data() {
    QTest::addColumn<bool>("present");
    QTest::newRow("a program that starts") << true;
    QTest::newRow("no program at that place") << false;
}

void TestDesktopWindow::realStartRunsTheProgram() {
    QFETCH(bool, present);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("opener"));
    const QString written = dir.filePath(QStringLiteral("arguments.txt"));
    if (present) {
        QVERIFY(cvtest::writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                                               QFile::encodeName(written) + "'\n"));
        QVERIFY(
            QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    }
    setProgramStarter({});
    const QString page = dir.filePath(QStringLiteral("هدى صالح1.HTM"));
    QCOMPARE(startProgram(program, {page}), present);
    if (present) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(written).size() > 0, 5000);
        QCOMPARE(QString::fromUtf8(cvtest::readFile(written)), page + QLatin1Char('\n'));
    } else {
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists(written));
    }
}

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktop_window.moc"
