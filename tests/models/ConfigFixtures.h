#pragma once

#include "ModelFixtures.h"

// Reads tests/fixtures/models-config/<name> without its final line break.
inline QByteArray configFixture(const char* name) { return fixtureBytes("models-config", name); }
