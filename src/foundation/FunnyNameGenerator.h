#pragma once

#include <QString>
#include <QStringList>

// Playful two-word names for profiles the user did not name.
class FunnyNameGenerator
{
public:
    static const QStringList& names();

    // A name from names() that is not in `excluding` (exact, case-sensitive match), chosen
    // uniformly at random; when all are taken, "Profile " and a number from 1000 to 9999.
    static QString getRandomName(const QStringList& excluding = {});
};
