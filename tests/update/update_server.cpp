#include "update_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

UpdateServer::UpdateServer()
{
    if (!m_dir.isValid())
        m_error = QStringLiteral("no temporary folder");
    else if (makeCertificates())
        start();
}

UpdateServer::~UpdateServer()
{
    // The server runs until killed. Waiting for it to finish keeps the process from outliving the
    // object.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

QString UpdateServer::address() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_port);
}

QString UpdateServer::silentAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_silentPort);
}

void UpdateServer::serve(const QString& path, const QByteArray& content) const
{
    writeFileContent(m_dir.filePath(QStringLiteral("www/") + path), content);
}

bool UpdateServer::makeCertificates()
{
    const QString newKey = QStringLiteral("-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ");
    writeFileContent(m_dir.filePath(QStringLiteral("server.ext")), "subjectAltName=IP:127.0.0.1\n");
    return openssl(QStringLiteral("req -x509 ") + newKey +
                   QStringLiteral("-keyout ca.key -out ca.pem -days 2 -subj /CN=update-test-ca")) &&
           openssl(QStringLiteral("req -x509 ") + newKey +
                   QStringLiteral("-keyout other-ca.key -out other-ca.pem -days 2 -subj /CN=other-test-ca")) &&
           openssl(QStringLiteral("req ") + newKey + QStringLiteral("-keyout server.key -out server.csr -subj /CN=127.0.0.1")) &&
           openssl(QStringLiteral("x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 "
                                  "-extfile server.ext -out server.pem"));
}

// Runs the openssl command in the certificate folder; the arguments are
// separated by blanks.
bool UpdateServer::openssl(const QString& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Arguments are split at blanks, so no single argument can contain a space.
    process.start(QStringLiteral("openssl"), arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    m_error = QStringLiteral("openssl %1: %2").arg(arguments, QString::fromLocal8Bit(process.readAll()));
    return false;
}

bool UpdateServer::start()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("www"));
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral(COMPSEL_PYTHON),
                   {QStringLiteral(COMPSEL_UPDATE_SERVER_SCRIPT), m_dir.filePath(QStringLiteral("www")),
                    m_dir.filePath(QStringLiteral("server.pem")), m_dir.filePath(QStringLiteral("server.key"))});
    bool started = m_server.waitForStarted(10000);
    // Waits until a whole first line has arrived, allowing up to 10 s for each wait.
    while (started && !m_server.canReadLine())
        started = m_server.waitForReadyRead(10000);
    if (!started) {
        m_error = QStringLiteral("the test server did not start");
        return false;
    }
    // The first line is expected to read "port silentPort". A missing or non-numeric part becomes
    // 0 through `value()` and `toInt()`, and is then reported as an error.
    const QList<QByteArray> ports = m_server.readLine().trimmed().split(' ');
    m_port = ports.value(0).toInt();
    m_silentPort = ports.value(1).toInt();
    if (m_port == 0 || m_silentPort == 0)
        m_error = QStringLiteral("the test server named no ports");
    return m_error.isEmpty();
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileContent(const QString& path, const QByteArray& content)
{
    // Creates the missing parent folders first, so `serve` and the tests can write into nested
    // paths such as "big/" or "Package/".
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}
