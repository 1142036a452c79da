// Saving under a chosen name: the bytes replace the target in one step, and
// a target that cannot be written gives a reason and leaves nothing behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "export/save_file.h"
#include "qt_print.h"

namespace {

// Reads the whole file, or gives an empty array when the file cannot be opened, so a missing
// target compares as empty instead of stopping the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening WriteOnly truncates any earlier file, and QFile closes when it goes out of scope, so the
// bytes are on disk once this returns. A failed ASSERT here leaves only this helper; the calling
// test goes on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden entries are listed too, so a leftover temporary file beside the target shows up in the
// comparison whether or not its name starts with a dot. QDir sorts by name, so expected lists are
// written alphabetically.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(SaveFile, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xlsx"));
    // The old contents are longer than "new", so a write that did not truncate would leave a tail
    // after "new" and fail the next check.
    put(path, "old contents, longer than the new");
    // An empty string means success; any other string is the reason the save failed.
    EXPECT_EQ(exporting::saveFile(path, "new"), QString());
    EXPECT_EQ(contents(path), QByteArray("new"));
    // Only the target remains, so no temporary file was left in the folder after the replace.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("table.xlsx")});
}

TEST(SaveFile, AnUnwritableTargetGivesAReasonAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString regularFile = dir.filePath(QStringLiteral("plain"));
    put(regularFile, "x");
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));

    // One target cannot be created because its parent is a regular file. The other names an
    // existing folder, so it cannot be replaced by a file.
    const QString targets[] = {regularFile + QStringLiteral("/page.pdf"),  // its parent is a file
                               folder};                                   // a folder by that name
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_NE(exporting::saveFile(target, "bytes"), QString());
        // Only the two entries made in setup remain, in name order, after each failed save.
        EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
        EXPECT_EQ(contents(regularFile), QByteArray("x"));
        // The folder that shares the target's name gets nothing written inside it.
        EXPECT_TRUE(entries(folder).isEmpty());
    }
}

TEST(SaveFile, AReadOnlyFolderKeepsItsFileAsItWas)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    put(path, "old");
    // Without write permission on the folder, no new file can be created in it and the old one
    // cannot be replaced.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString reason = exporting::saveFile(path, "new");
    // Write permission comes back before the checks so that QTemporaryDir can still delete the
    // folder when an expectation fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(reason, QString());
    EXPECT_EQ(contents(path), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("page.pdf")});
}

TEST(SaveFile, NamesGetTheSuffixOfTheirFormat)
{
    // The suffix is added only when the name does not already end in it, compared without regard
    // to case. A dot inside the name, as in "2.5HP", is not a suffix. A different suffix stays and
    // "xlsx" is added after it.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/table", "/d/table.xlsx"},        {"/d/table.xlsx", "/d/table.xlsx"},
        {"/d/TABLE.XLSX", "/d/TABLE.XLSX"},   {"/d/KM-2.5HP", "/d/KM-2.5HP.xlsx"},
        {"/d/table.pdf", "/d/table.pdf.xlsx"}};
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(exporting::withSuffix(QString::fromUtf8(typed), QStringLiteral("xlsx")), QString::fromUtf8(saved));
}
