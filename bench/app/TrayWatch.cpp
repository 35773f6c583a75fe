// Helper of bench/app/run.sh, seen from outside the program it measures: starts the program
// and reports, on one line, how long from the exec until the tray host (trayer, its "panel"
// window) holds the program's icon window mapped, and the program's memory a number of seconds
// later (/proc/PID/smaps_rollup: resident, proportional, private, private dirty). Then ends the
// program. With SL_SMAPS_OUT set, the program's /proc/PID/smaps at that moment is copied to
// that file, for a table of where the memory goes.
//   sl-tray-watch <settle seconds> <program> [arguments...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<xcb_window_t> children(xcb_connection_t* c, xcb_window_t w)
{
    std::vector<xcb_window_t> out;
    if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)) {
        const xcb_window_t* kids = xcb_query_tree_children(r);
        out.assign(kids, kids + xcb_query_tree_children_length(r));
        std::free(r);
    }
    return out;
}

std::string name(xcb_connection_t* c, xcb_window_t w)
{
    std::string out;
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64);
    if (xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr)) {
        out.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
    }
    return out;
}

bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    bool out = false;
    if (auto* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr)) {
        out = r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
    }
    return out;
}

// An icon is embedded when a socket window of the panel holds a mapped client window.
int embeddedIcons(xcb_connection_t* c, xcb_window_t panel)
{
    int n = 0;
    for (xcb_window_t socket : children(c, panel))
        for (xcb_window_t client : children(c, socket))
            if (viewable(c, client))
                ++n;
    return n;
}

struct Memory {
    long rss = -1, pss = -1, privateClean = -1, privateDirty = -1;
};

// Clean file-backed pages cost the machine little (the kernel drops them for free), and PSS
// and private clean move with whatever else maps the same libraries: private dirty is what
// the program alone makes the machine keep.
Memory memoryKiB(pid_t pid)
{
    Memory m;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    const auto field = [&](const char* key, long& out) {
        const std::size_t n = std::strlen(key);
        if (line.compare(0, n, key) == 0)
            out = std::strtol(line.c_str() + n, nullptr, 10);
    };
    while (std::getline(rollup, line)) {
        field("Rss:", m.rss);
        field("Pss:", m.pss);
        field("Private_Clean:", m.privateClean);
        field("Private_Dirty:", m.privateDirty);
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sl-tray-watch <settle seconds> <program> [arguments...]\n");
        return 2;
    }
    const int settle = std::atoi(argv[1]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "sl-tray-watch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t panel = 0;
    for (xcb_window_t w : children(c, root))
        if (name(c, w) == "panel")
            panel = w;
    if (!panel) {
        std::fprintf(stderr, "sl-tray-watch: no tray host (trayer's panel window)\n");
        return 2;
    }
    const int before = embeddedIcons(c, panel);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double embedMs = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        if (embeddedIcons(c, panel) > before) {
            embedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::seconds(settle));
    const Memory m = memoryKiB(pid);
    if (const char* out = std::getenv("SL_SMAPS_OUT")) {
        std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
        std::ofstream(out) << smaps.rdbuf();
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::printf("embed_ms=%.1f rss_kib=%ld pss_kib=%ld private_kib=%ld private_dirty_kib=%ld\n", embedMs, m.rss, m.pss,
                m.privateClean + m.privateDirty, m.privateDirty);
    xcb_disconnect(c);
    return embedMs < 0 ? 1 : 0;
}
