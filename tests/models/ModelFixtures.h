#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

// The bytes of tests/fixtures/<folder>/<name>, without the final line break.
inline QByteArray fixtureBytes(const char* folder, const char* name)
{
    QFile file(QStringLiteral(SL_TEST_FIXTURES_DIR "/") + QString::fromLatin1(folder) + QLatin1Char('/') + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    QByteArray bytes = file.readAll();
    while (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

// The bytes of tests/fixtures/models/<name>, without the final line break.
inline std::string modelFixture(const char* name) { return fixtureBytes("models", name).toStdString(); }

inline nlohmann::ordered_json modelFixtureJson(const char* name)
{
    return nlohmann::ordered_json::parse(modelFixture(name));
}
