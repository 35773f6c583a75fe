#include "AppRoot.h"

#include <malloc.h>

#include <csignal>

int main(int argc, char** argv)
{
    // A tool or peer that closes its end of a pipe must not kill the whole program.
    std::signal(SIGPIPE, SIG_IGN);
    // Few threads are ever busy at once (the interface, the database's queue, short-lived
    // workers); an allocator arena for each of them mostly holds freed memory.
    mallopt(M_ARENA_MAX, 2);
    AppRoot root;
    return runEntry(argc, argv, EntryEnvironment::standard(), root.commands());
}
