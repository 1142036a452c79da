#pragma once
// Asks the update server whether a newer program package exists, upgrading
// the local database on the way. Until an update server is configured the
// check answers no.

#include <QByteArray>
#include <QObject>

class UpdatingValidation : public QObject
{
    Q_OBJECT
public:
    explicit UpdatingValidation(QObject* parent = nullptr);

    // Fills packageAddress and answers true when a newer package exists.
    bool checkForUpdates(QByteArray& packageAddress);
};
