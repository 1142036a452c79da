#include "update/updating_validation.h"

UpdatingValidation::UpdatingValidation(QObject* parent) : QObject(parent) {}

bool UpdatingValidation::checkForUpdates(QByteArray& packageAddress)
{
    packageAddress.clear();
    return false;
}
