#include "FunnyNameGenerator.h"

#include <QRandomGenerator>
#include <QSet>

const QStringList& FunnyNameGenerator::names()
{
    static const QStringList list {
        QStringLiteral("Quantum Llama"),   QStringLiteral("Sneaky Penguin"),   QStringLiteral("Turbo Sloth"),
        QStringLiteral("Cosmic Cat"),      QStringLiteral("Digital Dragon"),   QStringLiteral("Ninja Narwhal"),
        QStringLiteral("Pixel Panda"),     QStringLiteral("Rocket Raccoon"),   QStringLiteral("Thunder Turtle"),
        QStringLiteral("Wizard Wombat"),   QStringLiteral("Electric Eel"),     QStringLiteral("Funky Falcon"),
        QStringLiteral("Galaxy Gopher"),   QStringLiteral("Happy Hippo"),      QStringLiteral("Jazzy Jaguar"),
        QStringLiteral("Laser Lemur"),     QStringLiteral("Mystic Moose"),     QStringLiteral("Neon Newt"),
        QStringLiteral("Psychic Puffin"),  QStringLiteral("Quirky Quokka"),    QStringLiteral("Rainbow Rhino"),
        QStringLiteral("Stellar Seahorse"), QStringLiteral("Techno Tiger"),    QStringLiteral("Ultra Unicorn"),
        QStringLiteral("Vibrant Viper"),   QStringLiteral("Wild Walrus"),      QStringLiteral("Xenon Xerus"),
        QStringLiteral("Yolo Yak"),        QStringLiteral("Zippy Zebra"),      QStringLiteral("Awesome Axolotl"),
    };
    return list;
}

QString FunnyNameGenerator::getRandomName(const QStringList& excluding)
{
    const QSet<QString> taken(excluding.cbegin(), excluding.cend());
    QStringList candidates;
    for (const QString& name : names()) {
        if (!taken.contains(name))
            candidates << name;
    }
    auto* random = QRandomGenerator::system();
    if (!candidates.isEmpty())
        return candidates.at(static_cast<qsizetype>(random->bounded(static_cast<quint32>(candidates.size()))));
    return QStringLiteral("Profile ") + QString::number(random->bounded(1000, 10000));
}
