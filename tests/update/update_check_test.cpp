// The update check: versions and version files on their own, then the real
// UpdatingValidation against a real HTTPS server on 127.0.0.1 in a temporary
// working directory: which versions install a database or offer a package,
// and what every failure, slow or hostile server leaves behind.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <iostream>
#include <memory>

#include "fixture_database.h"
#include "update/package_parser.h"
#include "update/updating_validation.h"
#include "update/version.h"
#include "update/version_file.h"
#include "update_server.h"

using namespace update;

namespace {

// ---------------------------------------------------------------------------
// Versions and version files

TEST(Version, ComparesMajorThenMinorAsNumbers)
{
    // Minor parts compare as integers, so 1.9 < 1.10 and 1.5 < 1.50 (5 < 50). The major part
    // decides first, so 1.99 < 2.0.
    const std::pair<const char*, const char*> olderNewer[] = {{"1.9", "1.10"}, {"1.99", "2.0"}, {"0.0", "0.1"},
                                                              {"1.5", "1.50"}, {"9.99", "10.0"}};
    for (const auto& [older, newer] : olderNewer) {
        SCOPED_TRACE(std::string(older) + " < " + newer);
        EXPECT_TRUE(*parseVersion(QLatin1String(older)) < *parseVersion(QLatin1String(newer)));
        EXPECT_FALSE(*parseVersion(QLatin1String(newer)) < *parseVersion(QLatin1String(older)));
    }
    // A leading zero in the minor part is ignored: 05 and 5 are the same number.
    EXPECT_TRUE(*parseVersion(QStringLiteral("1.05")) == *parseVersion(QStringLiteral("1.5")));
}

TEST(Version, RefusesOtherTexts)
{
    // Each text lacks a part, has three parts, or uses letters, a sign or a comma, except the
    // last, whose major part has eleven digits.
    for (const char* text : {"", "1", "1.", ".1", "1.2.3", "a.b", "-1.2", "1,2", "99999999999.1"})
        EXPECT_FALSE(parseVersion(QLatin1String(text))) << text;
}

// The lines end in CRLF, and each value must stop before the \r. Otherwise 1.10 would not parse
// and the addresses would carry a stray byte.
TEST(VersionFile, ValuesRunToTheEndOfTheirLine)
{
    const RemoteVersionInfo remote = parseRemoteVersionInfo(
        "dbVersion=1.10\r\npackageVersion=2.0\r\ndbPath=https://h/c.db\r\npackage32EN=a\r\n"
        "package32CH=b\r\npackage64EN=c\r\npackage64CH=https://h/d.run\r\n");
    EXPECT_TRUE(remote.dataVersion == (Version{1, 10}));
    EXPECT_TRUE(remote.packageVersion == (Version{2, 0}));
    EXPECT_EQ(remote.databaseAddress, QStringLiteral("https://h/c.db"));
    EXPECT_EQ(remote.packageAddressFor(QStringLiteral("package64CH")), QStringLiteral("https://h/d.run"));

    const LocalVersionInfo local =
        parseLocalVersionInfo("dbVersion=1.05\r\npackageVersion=3.1\r\npackageType=package64CH\r\n");
    EXPECT_TRUE(local.dataVersion == (Version{1, 5}));
    EXPECT_TRUE(local.packageVersion == (Version{3, 1}));
    EXPECT_EQ(local.packageType, QStringLiteral("package64CH"));

    // An unparsable dbVersion leaves the default Version{}, and a missing packageType line leaves
    // the type empty.
    const LocalVersionInfo unreadable = parseLocalVersionInfo("dbVersion=1.x\npackageVersion=1.0\n");
    EXPECT_TRUE(unreadable.dataVersion == Version{});
    EXPECT_TRUE(unreadable.packageType.isEmpty());
}

// Only the dbVersion value is replaced. CRLF or LF endings, a comment line, a missing final
// newline, several keys on one line separated by blanks, and a non-UTF-8 byte all come back
// unchanged.
TEST(VersionFile, RewriteChangesOnlyTheDataVersion)
{
    struct Case {
        QByteArray before;
        Version version;
        QByteArray after;
    };
    const Case cases[] = {
        {"dbVersion=1.9\r\npackageVersion=1.0\r\npackageType=package64EN\r\n", {1, 10},
         "dbVersion=1.10\r\npackageVersion=1.0\r\npackageType=package64EN\r\n"},
        {"# local\ndbVersion=1.05\npackageVersion=2.3\npackageType=package32CH", {1, 6},
         "# local\ndbVersion=1.6\npackageVersion=2.3\npackageType=package32CH"},
        {"dbVersion=1.0 packageVersion=1.0 packageType=\xe4\n\n", {2, 0},
         "dbVersion=2.0 packageVersion=1.0 packageType=\xe4\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDataVersion(c.before, c.version).value_or("(none)"), c.after);
    // With no dbVersion key there is nothing to rewrite, so the result is empty.
    EXPECT_FALSE(withDataVersion("packageVersion=1.0\n", {2, 0}));
}

TEST(PackageParser, FileNamesStayInsideTheDownloadFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/db/compressor.db", "compressor.db"},
        {"https://h/db/new.db?v=2#top", "new.db"},
        {"https://h/pkg/compsel-2.0.exe", "setup.exe"},
        {"https://h/pkg/installer.run", "installer.run"},
        {"https://h/a/", ""},
        {"https://h/a/..", ""},
        {"https://h/a/%2e%2e", ""},
        {"https://h/versionInfo.txt", ""},
        {"https://h/upgrade.sh", ""},
        {"", ""},
    };
    for (const auto& [address, name] : cases)
        EXPECT_EQ(packageParser::fileName(QUrl(QLatin1String(address))), QLatin1String(name)) << address;
}

// ---------------------------------------------------------------------------
// Against the server

QByteArray sqliteFile(const QStringList& statements)
{
    // Writes the statements into an SQLite file in a temporary folder and returns its bytes before
    // the folder is deleted. The inner block destroys the QSqlDatabase handle before
    // `removeDatabase`, which Qt needs to drop a connection without a still-in-use warning.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-writer"));
        db.setDatabaseName(path);
        db.open();
        for (const QString& statement : statements)
            QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-writer"));
    return fileContent(path);
}

QByteArray fixtureDatabaseFile(const QList<FixtureRecord>& records)
{
    FixtureDatabase db(records);
    return fileContent(db.databasePath());
}

// LF lines in the order dbVersion, packageVersion, packageType. Tests compare whole files against
// this, so the check's rewrite must keep the same bytes apart from the version.
QByteArray localVersionFile(const char* dataVersion, const char* packageVersion = "1.0",
                            const char* packageType = "package64EN")
{
    return QByteArray("dbVersion=") + dataVersion + "\npackageVersion=" + packageVersion +
           "\npackageType=" + packageType + "\n";
}

// Every file of the working directory outside the download folder.
QMap<QString, QByteArray> workingFiles()
{
    // Hidden files count too. `cleanPath` turns "./compressor.db" into "compressor.db", so keys
    // match the names the tests use. Package/ is left out because the check writes there on most
    // runs.
    QMap<QString, QByteArray> files;
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir::cleanPath(it.next());
        if (!path.startsWith(QLatin1String("Package/")))
            files.insert(path, fileContent(path));
    }
    return files;
}

struct Outcome {
    bool newerPackage = false;
    QByteArray packageAddress;
    QStringList messages;
    double seconds = 0;
};

class UpdateCheck : public ::testing::Test
{
protected:
    // One server for the whole suite. If it failed, this returns early and SetUp's assertion
    // reports the error in every test instead of crashing.
    static void SetUpTestSuite()
    {
        server = new UpdateServer;
        if (!server->error().isEmpty())
            return;
        newDatabase = fixtureDatabaseFile({fixtureRecord(QStringLiteral("NEW-1"), QStringLiteral("R32"))});
        server->serve(QStringLiteral("db/new.db"), newDatabase);
        // "../x" in a version file at the server's root resolves to /x, because URL resolution
        // drops ".." above the root. So that case downloads these bytes.
        server->serve(QStringLiteral("x"), newDatabase);
        // Half a valid database, sent complete, so the transfer succeeds but the content must be
        // refused.
        server->serve(QStringLiteral("db/half.db"), newDatabase.left(newDatabase.size() / 2));
        server->serve(QStringLiteral("db/text.db"), QByteArray("not a database\n").repeated(500));
        server->serve(QStringLiteral("db/other-table.db"),
                      sqliteFile({QStringLiteral("CREATE TABLE Other (MODE TEXT)"),
                                  QStringLiteral("INSERT INTO Other VALUES ('NEW-1')")}));
        // A Performance table with the wrong columns, to check that the content is tested beyond
        // the table name.
        server->serve(QStringLiteral("db/other-columns.db"),
                      sqliteFile({QStringLiteral("CREATE TABLE Performance (MODE TEXT, REF TEXT)"),
                                  QStringLiteral("INSERT INTO Performance VALUES ('NEW-1', 'R32')")}));
        server->serve(QStringLiteral("db/empty.db"), fixtureDatabaseFile({}));
        // 70 KiB of padding pushes the file past the 64 KiB limit that one failure case names.
        server->serve(QStringLiteral("big/versionInfo.txt"),
                      remoteVersionFile("9.0", "9.0", "db/new.db") + QByteArray(70 * 1024, '#'));
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    // Resets the environment each time, because ServerThatCannotBeTrustedOrFailsChangesNothing and
    // NoServerNoCheck point it elsewhere.
    void SetUp() override
    {
        ASSERT_TRUE(server->error().isEmpty()) << server->error().toStdString();
        useServer(server->address(), server->trustedCa());
        freshWorkingDirectory();
    }
    void TearDown() override { work.reset(); }

    // A new working directory with a database of its own.
    void freshWorkingDirectory()
    {
        // The old fixture is dropped before a new one is made with record OLD-1. oldDatabase keeps
        // its bytes so a test can tell that nothing was replaced.
        work.reset();
        work = std::make_unique<FixtureDatabase>(
            QList<FixtureRecord>{fixtureRecord(QStringLiteral("OLD-1"), QStringLiteral("R22"))});
        oldDatabase = fileContent(work->databasePath());
    }

    static void useServer(const QString& address, const QString& ca)
    {
        qputenv("COMPSEL_UPDATE_URL", address.toUtf8());
        qputenv("COMPSEL_UPDATE_CA", ca.toUtf8());
    }

    // The server's version file; the program takes relative addresses as
    // relative to the version file, so dbPath "db/new.db" is the server's.
    static QByteArray remoteVersionFile(const char* dataVersion, const char* packageVersion, const QString& dbPath)
    {
        // dbPath goes in as given, so cases can make it relative or odd. The four package
        // addresses are absolute on this server.
        const QString base = server->address();
        return QStringLiteral("dbVersion=%1\npackageVersion=%2\ndbPath=%3\npackage32EN=%4pkg/32en.run\n"
                              "package32CH=%4pkg/32ch.run\npackage64EN=%4pkg/64en.run\npackage64CH=%4pkg/64ch.run\n")
            .arg(QLatin1String(dataVersion), QLatin1String(packageVersion), dbPath, base)
            .toUtf8();
    }

    // `checkForUpdates` returns its result directly and fills packageAddress. The timer therefore
    // measures the whole check, and each `message` signal is recorded as title|text.
    static Outcome check()
    {
        Outcome outcome;
        UpdatingValidation validation;
        QObject::connect(&validation, &UpdatingValidation::message,
                         [&outcome](const QString& title, const QString& text) {
                             outcome.messages << title + QLatin1Char('|') + text;
                         });
        QElapsedTimer timer;
        timer.start();
        outcome.newerPackage = validation.checkForUpdates(outcome.packageAddress);
        outcome.seconds = timer.elapsed() / 1000.0;
        return outcome;
    }

    // Shared by every test in the suite, and deleted in `TearDownTestSuite`.
    static inline UpdateServer* server = nullptr;
    static inline QByteArray newDatabase;
    std::unique_ptr<FixtureDatabase> work;
    QByteArray oldDatabase;
};

// The one message expected when a downloaded database is unusable or cannot be put in place.
const QString kRefused = QStringLiteral("Upgrade Database|failed to update database. maybe the database is opening.");

TEST_F(UpdateCheck, NewerDataVersionInstallsTheCheckedDatabaseOnly)
{
    struct Case {
        const char* name;
        const char* localVersion;
        const char* remoteVersion;
        QString dbPath;  // relative to the server's version file
        bool installed;
        const char* recordedVersion;
        bool refused;  // the user is told the new data could not be installed
    };
    const Case cases[] = {
        {"1.10 is newer than 1.9", "1.9", "1.10", "db/new.db", true, "1.10", false},
        {"2.0 is newer than 1.99", "1.99", "2.0", "db/new.db", true, "2.0", false},
        {"equal versions", "1.10", "1.10", "db/new.db", false, "1.10", false},
        {"older on the server", "2.0", "1.9", "db/new.db", false, "2.0", false},
        {"local 1.05 equals 1.5", "1.05", "1.5", "db/new.db", false, "1.05", false},
        {"local 1.05 older than 1.6", "1.05", "1.6", "db/new.db", true, "1.6", false},
        {"database missing (404)", "1.0", "2.0", "db/missing.db", false, "1.0", false},
        {"download cut off half-way", "1.0", "2.0", "cut/db/new.db", false, "1.0", false},
        {"address of a folder", "1.0", "2.0", "db/", false, "1.0", false},
        {"not SQLite", "1.0", "2.0", "db/text.db", false, "1.0", true},
        {"no Performance table", "1.0", "2.0", "db/other-table.db", false, "1.0", true},
        {"other Performance columns", "1.0", "2.0", "db/other-columns.db", false, "1.0", true},
        {"no records", "1.0", "2.0", "db/empty.db", false, "1.0", true},
        {"truncated database sent whole", "1.0", "2.0", "db/half.db", false, "1.0", true},
        {"../x still replaces compressor.db only", "1.0", "2.0", "../x", true, "2.0", false},
        {"address of the version file", "1.0", "2.0", "versionInfo.txt", false, "1.0", false},
    };
    // Each case gets its own working directory, served version file and local version file. Apart
    // from compressor.db and versionInfo.txt, every working file must be left exactly as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorkingDirectory();
        const QByteArray remote = remoteVersionFile(c.remoteVersion, "1.0", c.dbPath);
        server->serve(QStringLiteral("versionInfo.txt"), remote);
        writeFileContent(QStringLiteral("versionInfo.txt"), localVersionFile(c.localVersion));
        QMap<QString, QByteArray> expected = workingFiles();
        // For example, "local 1.05 older than 1.6" expects the new database and a local file
        // rewritten as "dbVersion=1.6". "Local 1.05 equals 1.5" keeps the old bytes, including
        // "1.05".
        expected[QStringLiteral("compressor.db")] = c.installed ? newDatabase : oldDatabase;
        expected[QStringLiteral("versionInfo.txt")] = localVersionFile(c.recordedVersion);

        const Outcome outcome = check();

        EXPECT_FALSE(outcome.newerPackage);
        EXPECT_EQ(workingFiles(), expected);
        // The ".." must not let the download escape the working directory.
        EXPECT_FALSE(QFile::exists(QStringLiteral("../x")));
        // The fetched version file is kept byte for byte in the download folder in every case.
        EXPECT_EQ(fileContent(QStringLiteral("Package/versionInfo.txt")), remote);
        EXPECT_EQ(outcome.messages, c.refused ? QStringList{kRefused} : QStringList{});
    }
}

// The remote package version 1.10 is above the local 1.9 but not above 1.10. The package type must
// match exactly, so "package64ch" and an empty type fall back to package32EN. The data versions
// are equal, so the database is never touched.
TEST_F(UpdateCheck, NewerPackageIsTheOneOfThisInstallation)
{
    struct Case {
        const char* packageType;
        const char* localPackageVersion;
        const char* address;  // relative to the server; empty: no newer package
    };
    const Case cases[] = {
        {"package64CH", "1.9", "pkg/64ch.run"}, {"package32CH", "1.9", "pkg/32ch.run"},
        {"package64ch", "1.9", "pkg/32en.run"}, {"", "1.9", "pkg/32en.run"},
        {"package64CH", "1.10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.packageType) + " at " + c.localPackageVersion);
        server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile("1.0", "1.10", QStringLiteral("db/new.db")));
        writeFileContent(QStringLiteral("versionInfo.txt"), localVersionFile("1.0", c.localPackageVersion, c.packageType));

        const Outcome outcome = check();

        // A non-empty expected address means a newer package must be reported.
        EXPECT_EQ(outcome.newerPackage, *c.address != '\0');
        EXPECT_EQ(outcome.packageAddress, *c.address ? (server->address() + QLatin1String(c.address)).toUtf8() : "");
        EXPECT_EQ(fileContent(QStringLiteral("compressor.db")), oldDatabase);
    }
}

TEST_F(UpdateCheck, ServerThatCannotBeTrustedOrFailsChangesNothing)
{
    struct Case {
        const char* name;
        QString address;
        QString ca;
    };
    // The port is reused to build two failing addresses. "localhost" is not the IP in the
    // certificate, and "http" drops TLS.
    const QString port = QString::number(QUrl(server->address()).port());
    const Case cases[] = {
        {"untrusted certificate", server->address(), server->untrustedCa()},
        {"host name not in the certificate", QStringLiteral("https://localhost:%1/").arg(port), server->trustedCa()},
        {"plain HTTP", QStringLiteral("http://127.0.0.1:%1/").arg(port), server->trustedCa()},
        {"no version file (404)", server->address() + QStringLiteral("none/"), server->trustedCa()},
        {"version file announced over 64 KiB", server->address() + QStringLiteral("big/"), server->trustedCa()},
        {"version file without end", server->address() + QStringLiteral("endless/"), server->trustedCa()},
        {"accepts and never answers", server->silentAddress(), server->trustedCa()},
        {"reads the request and never answers", server->address() + QStringLiteral("silent/"), server->trustedCa()},
        {"answers slowly without end", server->address() + QStringLiteral("trickle/"), server->trustedCa()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The remote claims 9.0 for both versions, so any check that wrongly succeeded would
        // install data or offer a package.
        server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile("9.0", "9.0", QStringLiteral("db/new.db")));
        writeFileContent(QStringLiteral("versionInfo.txt"), localVersionFile("1.0"));
        useServer(c.address, c.ca);
        const QMap<QString, QByteArray> before = workingFiles();

        const Outcome outcome = check();

        // Prints how long each failure took, to see how close the slow cases come to the 20 s
        // bound.
        std::cout << "[ checked  ] " << c.name << ": " << outcome.seconds << " s\n";
        EXPECT_FALSE(outcome.newerPackage);
        EXPECT_TRUE(outcome.packageAddress.isEmpty());
        EXPECT_TRUE(outcome.messages.isEmpty());
        EXPECT_EQ(workingFiles(), before);
        // A failed check must not even create the download folder.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Package")));
        EXPECT_LT(outcome.seconds, 20.0);  // the program starts however the server behaves
    }
}

// A directory named compressor.db makes putting the downloaded file in place fail, even though the
// download itself is valid. The local data version must then stay at 1.0.
TEST_F(UpdateCheck, RefusedReplacementKeepsTheDataVersion)
{
    server->serve(QStringLiteral("versionInfo.txt"), remoteVersionFile("2.0", "1.0", QStringLiteral("db/new.db")));
    writeFileContent(QStringLiteral("versionInfo.txt"), localVersionFile("1.0"));
    QFile::remove(QStringLiteral("compressor.db"));
    QDir().mkdir(QStringLiteral("compressor.db"));  // nothing can be renamed over it

    const Outcome outcome = check();

    EXPECT_EQ(outcome.messages, QStringList{kRefused});
    EXPECT_EQ(fileContent(QStringLiteral("versionInfo.txt")), localVersionFile("1.0"));
}

TEST_F(UpdateCheck, NoServerNoCheck)
{
    // An empty address means no check at all. Even the existing download folder keeps its file.
    useServer(QString(), server->trustedCa());
    writeFileContent(QStringLiteral("Package/kept"), "kept");
    const QMap<QString, QByteArray> before = workingFiles();

    const Outcome outcome = check();

    EXPECT_FALSE(outcome.newerPackage);
    EXPECT_EQ(workingFiles(), before);
    EXPECT_EQ(fileContent(QStringLiteral("Package/kept")), "kept");
}

}  // namespace

int main(int argc, char** argv)
{
    // The QCoreApplication gives UpdatingValidation the event loop its network requests need.
    // Clearing the proxy variables keeps every connection direct to 127.0.0.1.
    QCoreApplication app(argc, argv);
    // The tests talk to 127.0.0.1 directly.
    for (const char* proxy : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(proxy);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
