#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Reads tests/fixtures/models-config/<name> without its final line break.
inline QByteArray configFixture(const char* name)
{
    QFile file(QStringLiteral(SL_TEST_FIXTURES_DIR "/models-config/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    QByteArray bytes = file.readAll();
    while (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}
