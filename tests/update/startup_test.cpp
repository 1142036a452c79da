// Start-up with an update server: the question, the download notice with its
// progress, the hand-off to the downloaded installer and the program's end;
// a declined or failing update leads to the start dialog, and a build
// without an update server touches no network.

#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QtTest>
#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fixture_database.h"
#include "startup.h"
#include "update_server.h"
#include "window_helpers.h"

namespace {

// Notes the modal dialogs start-up shows, in order, follows the download
// notice's progress bar and closes the start dialog, which ends the program.
class ModalWatcher
{
public:
    // Polling every 20 ms, instead of waiting for a signal, also runs inside the nested event
    // loops that modal dialogs start. So each dialog is seen while it is open, though one open for
    // less than an interval could go unseen.
    ModalWatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    // Object names of the active modal widget, one entry each time it changes, in the order they
    // appeared.
    QStringList seen;
    QString noticeTitle;
    // A value of -1 leaves the notice open. With 0 or more, the close is scheduled from when
    // `look()` first sees the notice, which can be up to 20 ms after it opened.
    int closeNoticeAfterMs = -1;  // the user closes the download notice
    // A value is recorded as -1 whenever the bar's maximum is not 1000, so a test expecting 1000
    // at the end fails.
    QList<int> progress;  // the values the notice's bar showed, of 1000


private:
    // Acts only when the active modal widget changes. m_last is a QPointer, so a deleted dialog
    // reads as null, and a new dialog never equals it.
    void look()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        seen << dialog->objectName();
        // Closing the start dialog ends the program, so `runApplication` returns. Without this
        // every test that reaches the start dialog would hang.
        if (dialog->objectName() == QLatin1String("DialogStarting"))
            dialog->close();
        // The download notice is recognised by its child progress bar named progressBar, not by
        // the dialog's own name.
        if (auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"))) {
            noticeTitle = dialog->windowTitle();
            if (closeNoticeAfterMs >= 0)
                QTimer::singleShot(closeNoticeAfterMs, dialog, &QWidget::close);
            QObject::connect(bar, &QProgressBar::valueChanged, [this, bar](int value) {
                progress << (bar->maximum() == 1000 ? value : -1);
            });
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// A loopback port that notes whether anything connected to it.
class Listener
{
public:
    // The address is zero-initialised, so port 0 lets the system pick a free loopback port, and
    // `getsockname` then reads which one it chose. With `listen`, connection attempts complete in
    // the kernel and wait in the queue, even though nothing ever accepts them.
    Listener()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_socket, 8);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(m_socket); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // A zero-timeout poll reports a listening socket as readable once a connection is queued.
    // Nothing accepts, so once it has been true it stays true for the Listener's lifetime.
    bool wasContacted() const
    {
        pollfd pending{m_socket, POLLIN, 0};
        return poll(&pending, 1, 0) > 0;
    }

    int port = 0;

private:
    int m_socket = -1;
};

// Every package address is absolute on the given server except package64EN, which is taken as
// given. The local version file written by `init` declares package64EN, so that entry is the one
// downloaded. packageVersion 2.0 is above the local 1.0, while dbVersion 1.0 equals it, so only a
// package is offered.
QByteArray remoteVersionFile(const QString& server, const QString& package64EN)
{
    return QStringLiteral("dbVersion=1.0\npackageVersion=2.0\ndbPath=db/none.db\npackage32EN=%1pkg/32en.run\n"
                          "package32CH=%1pkg/32ch.run\npackage64EN=%2\npackage64CH=%1pkg/64ch.run\n")
        .arg(server, package64EN)
        .toUtf8();
}

// Sets or clears all four proxy variables together, so whichever spelling the network layer reads
// sees the same value. An empty argument clears them all.
void setProxy(const QByteArray& proxy)
{
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        if (proxy.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, proxy);
    }
}

// The question's title and text joined by '|', the form compared against notices.seen.
const QString kQuestion = QStringLiteral("Upgrade package|New version detected, do you want to update?");

}  // namespace

class StartupUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    // One server serves every test. When run, the installer writes "installed" into a file in
    // m_marker, so a test can tell whether and when it ran. The padding adds 5000 lines of 10
    // bytes each, about 50 KB.
    void initTestCase()
    {
        m_server = std::make_unique<UpdateServer>();
        QVERIFY2(m_server->error().isEmpty(), qPrintable(m_server->error()));
        // Long enough to take a second or two through the server's slow path.
        m_server->serve(QStringLiteral("pkg/installer.sh"),
                        "#!/bin/sh\necho installed > '" + m_marker.filePath(QStringLiteral("marker")).toUtf8() +
                            "'\n" + QByteArray("# padding\n").repeated(5000));
    }

    // Runs before each test. It clears the proxy left by defaultBuildTouchesNoNetwork and points
    // the update address and CA at the test server. It then makes a working database with one
    // record, and a local version file at package 1.0 of type package64EN.
    void init()
    {
        setProxy({});
        qputenv("COMPSEL_UPDATE_URL", m_server->address().toUtf8());
        qputenv("COMPSEL_UPDATE_CA", m_server->trustedCa().toUtf8());
        m_work = std::make_unique<FixtureDatabase>(
            QList<FixtureRecord>{fixtureRecord(QStringLiteral("KA-100"), QStringLiteral("R22"))});
        writeFileContent(QStringLiteral("versionInfo.txt"), "dbVersion=1.0\npackageVersion=1.0\npackageType=package64EN\n");
    }

    void cleanup() { m_work.reset(); }

    // The "slow/" prefix selects the server's slow path, so the progress bar passes through values
    // between 0 and 1000 before ending at exactly 1000. It also leaves time to check the marker
    // before the installer runs.
    void handOffStartsTheDownloadedInstaller()
    {
        m_server->serve(QStringLiteral("versionInfo.txt"),
                        remoteVersionFile(m_server->address(), QStringLiteral("slow/pkg/installer.sh")));
        NoticeRecorder notices(QMessageBox::Ok);
        ModalWatcher watcher;

        QCOMPARE(runApplication(*qApp), 0);

        QCOMPARE(notices.seen, QStringList{kQuestion});
        QCOMPARE(watcher.seen, QStringList{QStringLiteral("downloadPackage")});
        QCOMPARE(watcher.noticeTitle, QStringLiteral("Download Package"));
        // A value strictly inside 0 and 1000 shows the bar moved in steps rather than jumping
        // straight to the end.
        QVERIFY(std::any_of(watcher.progress.begin(), watcher.progress.end(), [](int v) { return v > 0 && v < 1000; }));
        QVERIFY(std::is_sorted(watcher.progress.begin(), watcher.progress.end()));
        QCOMPARE(watcher.progress.last(), 1000);
        // After the download the installer must be executable, and an upgrade.sh must have been
        // written beside it in Package/.
        QVERIFY(QFileInfo(QStringLiteral("Package/installer.sh")).isExecutable());
        QVERIFY(QFile::exists(QStringLiteral("Package/upgrade.sh")));
        const QString marker = m_marker.filePath(QStringLiteral("marker"));
        // Checked at once after `runApplication` returns. The installer may only run once the
        // program has ended, and up to 10 s is allowed for that.
        QVERIFY2(!QFile::exists(marker), "the installer must wait until the program has ended");
        QElapsedTimer sinceExit;
        sinceExit.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        qInfo("installer started %.1f s after the program ended", sinceExit.elapsed() / 1000.0);
    }

    // The package address gives a 404. The notice still opens, but the program then ends without
    // showing the start dialog, and leaves no partial package or upgrade script.
    void unreachablePackageEndsWithoutInstaller()
    {
        m_server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile(m_server->address(), QStringLiteral("pkg/missing.run")));
        NoticeRecorder notices(QMessageBox::Ok);
        ModalWatcher watcher;

        QCOMPARE(runApplication(*qApp), 0);

        QCOMPARE(watcher.seen, QStringList{QStringLiteral("downloadPackage")});
        QVERIFY(!QFile::exists(QStringLiteral("Package/missing.run")));
        QVERIFY(!QFile::exists(QStringLiteral("Package/upgrade.sh")));
    }

    // The notice is closed 1.5 s after it is seen, while the slow transfer is still running. The
    // bar must have moved, must stop short of 1000, and no file may remain.
    void closingTheNoticeCancelsTheDownload()
    {
        m_server->serve(QStringLiteral("versionInfo.txt"),
                        remoteVersionFile(m_server->address(), QStringLiteral("slow/pkg/installer.sh")));
        NoticeRecorder notices(QMessageBox::Ok);
        ModalWatcher watcher;
        watcher.closeNoticeAfterMs = 1500;  // the download runs from 1 s on

        QCOMPARE(runApplication(*qApp), 0);

        QVERIFY(!watcher.progress.isEmpty());
        QVERIFY(watcher.progress.last() < 1000);
        QVERIFY(!QFile::exists(QStringLiteral("Package/installer.sh")));
        QVERIFY(!QFile::exists(QStringLiteral("Package/upgrade.sh")));
    }

    // Answering Cancel to the question skips the download entirely. Only the start dialog appears.
    void declinedUpdateShowsTheStartDialog()
    {
        m_server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile(m_server->address(), QStringLiteral("pkg/installer.sh")));
        NoticeRecorder notices(QMessageBox::Cancel);
        ModalWatcher watcher;

        QCOMPARE(runApplication(*qApp), 0);

        QCOMPARE(notices.seen, QStringList{kQuestion});
        QCOMPARE(watcher.seen, QStringList{QStringLiteral("DialogStarting")});
        QVERIFY(!QFile::exists(QStringLiteral("Package/installer.sh")));
    }

    // With a CA that did not sign the server's certificate, the version check fails quietly. No
    // question is asked, the start dialog opens, and the database file keeps its exact bytes.
    void untrustedServerShowsTheStartDialog()
    {
        m_server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile(m_server->address(), QStringLiteral("pkg/installer.sh")));
        qputenv("COMPSEL_UPDATE_CA", m_server->untrustedCa().toUtf8());
        const QByteArray database = fileContent(m_work->databasePath());
        NoticeRecorder notices;
        ModalWatcher watcher;

        QCOMPARE(runApplication(*qApp), 0);

        QCOMPARE(notices.seen, QStringList{});
        QCOMPARE(watcher.seen, QStringList{QStringLiteral("DialogStarting")});
        QCOMPARE(fileContent(m_work->databasePath()), database);
    }

    // Any transfer would go through the proxy, so the listener would hear it.
    void defaultBuildTouchesNoNetwork()
    {
        // Only meaningful for builds whose compiled-in update address is empty. Unsetting
        // COMPSEL_UPDATE_URL makes that default apply.
        if (!QByteArray(COMPSEL_DEFAULT_UPDATE_URL).isEmpty())
            QSKIP("this build names an update server");
        qunsetenv("COMPSEL_UPDATE_URL");
        // All four proxy variables point at the listener, so any transfer attempt shows up as a
        // queued connection, even to a port where nothing listens.
        Listener proxy;
        setProxy("http://127.0.0.1:" + QByteArray::number(proxy.port));
        writeFileContent(QStringLiteral("Package/kept"), "kept");
        NoticeRecorder notices;
        ModalWatcher watcher;

        QCOMPARE(runApplication(*qApp), 0);

        QCOMPARE(watcher.seen, QStringList{QStringLiteral("DialogStarting")});
        QVERIFY(!proxy.wasContacted());
        QCOMPARE(fileContent(QStringLiteral("Package/kept")), QByteArray("kept"));

        // The same start with a server configured does reach the proxy.
        qputenv("COMPSEL_UPDATE_URL", "https://127.0.0.1:9/");
        // The test expects this run, with an address set, to reach the proxy. That shows the
        // silent first half really had a working way to be heard.
        QCOMPARE(runApplication(*qApp), 0);
        QVERIFY(proxy.wasContacted());
    }

private:
    // Created once in `initTestCase` and shared by every test. Each test replaces the
    // versionInfo.txt it serves.
    std::unique_ptr<UpdateServer> m_server;
    std::unique_ptr<FixtureDatabase> m_work;
    // Lives as long as the test object, so the installer can still write its marker after a test's
    // program has ended.
    QTemporaryDir m_marker;
};

// QTEST_MAIN creates the QApplication that `runApplication` and the dialogs need.
QTEST_MAIN(StartupUpdateTest)
#include "startup_test.moc"
