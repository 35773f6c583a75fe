#include "AppRoot.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A tool or peer that closes its end of a pipe must not kill the whole program.
    std::signal(SIGPIPE, SIG_IGN);
    AppRoot root;
    return runEntry(argc, argv, EntryEnvironment::standard(), root.commands());
}
