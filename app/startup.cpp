#include "startup.h"

#include <QApplication>
#include <QDebug>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <thread>

#include "dialog_download.h"
#include "dialogstarting.h"
#include "notice.h"
#include "selection/translation.h"
#include "update/updating_validation.h"

bool installTranslation(QApplication& app, QTranslator* translator)
{
    if (!selection::loadEnglishCatalogue(translator)) {
        qDebug("load failed!!\n");
        return false;
    }
    app.installTranslator(translator);
    return true;
}

QFont applicationFont()
{
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    font.setPixelSize(12);
    return font;
}

void initResources()
{
    Q_INIT_RESOURCE(compsel);
}

namespace {

// Asks whether a newer package exists and whether the user wants it.
bool userWantsNewPackage(UpdatingValidation& validation, QByteArray& packageAddress)
{
    if (!validation.checkForUpdates(packageAddress))
        return false;
    return notice::information(nullptr, QStringLiteral("Upgrade package"),
                               QStringLiteral("New version detected, do you want to update?"),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// Downloads the package on a worker thread behind the download notice and
// hands over to it. The worker closes the notice when it is done; a notice
// closed earlier by the user cancels the download.
void downloadNewPackage(const UpdatingValidation& validation, const QByteArray& packageAddress)
{
    downloadPackage dialog;
    std::atomic<bool> cancelled{false};
    // Posts to the notice only when the shown tenth of a percent changes.
    const auto showProgress = [&dialog, shown = -2](qint64 received, qint64 expected) mutable {
        const int permille = expected > 0 ? int(received * 1000 / expected) : -1;
        if (permille == shown)
            return;
        shown = permille;
        QMetaObject::invokeMethod(
            &dialog, [&dialog, permille] { dialog.setProgress(permille); }, Qt::QueuedConnection);
    };
    std::thread worker([&validation, &dialog, &cancelled, showProgress, address = packageAddress] {
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the notice is on screen first
        if (!cancelled)
            validation.downloadAndHandOff(address, {showProgress, &cancelled});
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    });
    dialog.exec();
    cancelled = true;
    worker.join();
}

}  // namespace

int runApplication(QApplication& app)
{
    initResources();
    auto* translator = new QTranslator(&app);
    installTranslation(app, translator);

    UpdatingValidation validation;
    QObject::connect(&validation, &UpdatingValidation::message,
                     [](const QString& title, const QString& text) { notice::information(nullptr, title, text); });
    QByteArray packageAddress;
    if (userWantsNewPackage(validation, packageAddress)) {
        downloadNewPackage(validation, packageAddress);
        return 0;  // the installer takes over once the program has ended
    }

    QApplication::setFont(applicationFont());
    DialogStarting dialog;
    if (dialog.exec() != QDialog::Accepted)
        return 0;  // closed through its title bar: no main window, nothing to run
    return app.exec();
}
