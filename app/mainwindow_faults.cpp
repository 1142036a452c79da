// Faults the user is told of: a database the program cannot read, a property
// library that cannot be loaded or refuses a refrigerant (each once per run,
// without stopping the work), and conditions out of range (a hint in the
// status bar while they are).

#include <QStatusBar>

#include "data/compressor_database.h"
#include "data/database_check.h"
#include "mainwindow.h"
#include "notice.h"
#include "selection/notices.h"

void MainWindow::tellOnce(const QString& key, const QString& text)
{
    if (m_toldFaults.contains(key))
        return;
    m_toldFaults.insert(key);
    notice::warning(this, tr("重要提示"), text);
}

void MainWindow::reportDatabaseFailure(data::RecordsRequired records)
{
    const QString path = data::databaseFileName();
    const QString error = data::lastDatabaseError();
    const data::DatabaseCheck check = records == data::RecordsRequired::Yes
                                          ? data::checkDatabase(path, records)
                                          : data::diagnoseFailure(path, error);
    if (!check.ok())
        tellOnce(QStringLiteral("database:%1").arg(int(check.problem)), data::databaseProblemText(check, path));
}

void MainWindow::reportEvaluationFaults(const std::vector<selection::ResultLine>& lines)
{
    for (const selection::Notice& n : selection::evaluationNotices(lines, m_evaluator))
        tellOnce(n.key, n.text);
    const QString hint = selection::conditionHint(lines);
    if (!hint.isEmpty())
        statusBar()->showMessage(hint);
    else if (!m_conditionHint.isEmpty() && statusBar()->currentMessage() == m_conditionHint)
        statusBar()->clearMessage();
    m_conditionHint = hint;
}
