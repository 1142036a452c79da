#pragma once
// A real HTTPS server on 127.0.0.1 for the update tests (https_server.py),
// with certificates made by the openssl command: a test CA, a certificate
// for 127.0.0.1 signed by it, and a second CA that signed nothing.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

class UpdateServer
{
public:
    UpdateServer();
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // Empty while the server runs; otherwise what went wrong.
    QString error() const { return m_error; }
    // "https://127.0.0.1:PORT/"
    QString address() const;
    // A port that accepts connections and never answers.
    QString silentAddress() const;
    QString trustedCa() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString untrustedCa() const { return m_dir.filePath(QStringLiteral("other-ca.pem")); }
    // Puts a file into the served folder.
    void serve(const QString& path, const QByteArray& content) const;

private:
    bool makeCertificates();
    bool openssl(const QString& arguments);
    bool start();

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
    int m_silentPort = 0;
    QString m_error;
};

// Reads a whole file; empty when it cannot be read.
QByteArray fileContent(const QString& path);
void writeFileContent(const QString& path, const QByteArray& content);

// Readable values in failure messages: texts as they are, files by name and size.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.left(300).toStdString() << (bytes.size() > 300 ? "...\"" : "\"") << " (" << bytes.size()
        << " bytes)";
}
inline void PrintTo(const QMap<QString, QByteArray>& files, std::ostream* os)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        *os << it.key().toStdString() << " (" << it.value().size() << " bytes) ";
}
