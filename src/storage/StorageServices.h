#pragma once

// Hands the settings layer what it asks of the database layer: the writer of the active
// identity table over the shared connection and the eraser of a profile's usage history.
// Called once at start; writes fail with "not open" until the database is opened.
void installStorageServices();
