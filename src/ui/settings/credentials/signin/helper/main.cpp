// The web sign-in helper. The program starts it for each sign-in sheet with one end of a private
// socket pair as file descriptor 3 (the only argument names it); everything else, the key it
// hands back included, goes over that channel.

#include "ConsoleAuthWebView.h"
#include "WebSignInHelper.h"

#include <QApplication>

#include <csignal>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

int channelFd(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--channel-fd") != 0)
            continue;
        char* end = nullptr;
        const long fd = std::strtol(argv[i + 1], &end, 10);
        struct stat st;
        if (!end || *end || fd < 3 || fd > 1024 || ::fstat(int(fd), &st) != 0 || !S_ISSOCK(st.st_mode))
            return -1;
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC); // not for the browser's own processes
        return int(fd);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = channelFd(argc, argv);
    if (fd < 0)
        return 2;
    prepareWebSignIn();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int status = 0;
    {
        // Gone before the application object: a browsing profile must not outlive it.
        WebSignInHelper helper(fd);
        status = QApplication::exec();
    }
    return status;
}
