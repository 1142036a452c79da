#include "startup.h"

#include <QApplication>
#include <QDebug>
#include <QTranslator>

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

// Asks whether a newer package exists and whether the user wants it. The
// installer download and hand-off plug in where this answers true.
bool userWantsNewPackage(UpdatingValidation& validation, QByteArray& packageAddress)
{
    if (!validation.checkForUpdates(packageAddress))
        return false;
    return notice::information(nullptr, QStringLiteral("Upgrade package"),
                               QStringLiteral("New version detected, do you want to update?"),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace

int runApplication(QApplication& app)
{
    initResources();
    auto* translator = new QTranslator(&app);
    installTranslation(app, translator);

    UpdatingValidation validation;
    QByteArray packageAddress;
    if (userWantsNewPackage(validation, packageAddress))
        return 0;

    QApplication::setFont(applicationFont());
    DialogStarting dialog;
    if (dialog.exec() != QDialog::Accepted)
        return 0;  // closed through its title bar: no main window, nothing to run
    return app.exec();
}
