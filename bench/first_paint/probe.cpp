// first_paint_probe PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY and prints
// three figures, the milliseconds from fork to the map of its first top-level
// window and to the first drawing on a mapped top-level window, and the
// processor milliseconds its threads used up to that drawing (which moves
// far less with the machine's load), then kills it. The X DAMAGE extension
// reports the drawing.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr double kGiveUpMs = 20000;

// The processor time of every thread of the process, from the scheduler's
// nanosecond counts; -1 when the kernel keeps none.
double processorMilliseconds(pid_t process) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    std::error_code error;
    double total = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
            any = true;
        }
    }
    return any ? total : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    // A loaded server may turn a connection away for a moment.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 0; !display && attempt < 100; ++attempt) {
        poll(nullptr, 0, 50);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "first_paint_probe: no X display\n");
        return 2;
    }
    int damageEvents = 0;
    int damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "first_paint_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    // Errors about windows that are gone before we watch them are harmless.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The watch on a new window must be set up before the program maps and
    // draws on it, or that drawing goes unseen; on a loaded machine the probe
    // therefore runs ahead of the program where it may (as root). The program
    // itself runs at the usual priority.
    const int usualPriority = getpriority(PRIO_PROCESS, 0);
    setpriority(PRIO_PROCESS, 0, usualPriority - 10);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        setpriority(PRIO_PROCESS, 0, usualPriority);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Watched from creation on: a damage object made on a window already
    // shown reports the whole window at once, which would time the map, not
    // the paint. Drawing on an unmapped window shows nowhere and raises no
    // damage, so the first damage on a mapped window is the first paint.
    std::set<Window> mapped;
    double firstMap = -1;
    double firstPaint = -1;
    while (firstPaint < 0 && millisecondsSince(start) < kGiveUpMs) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            mapped.insert(event.xmap.window);
            if (firstMap < 0) firstMap = millisecondsSince(start);
        } else if (event.type == damageEvents + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (mapped.count(damage->drawable)) {
                firstPaint = millisecondsSince(start);
            } else {
                XDamageSubtract(display, damage->damage, None, None);  // report the next one too
            }
        }
    }
    const double processorMs = firstPaint < 0 ? -1 : processorMilliseconds(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (firstPaint < 0) {
        std::fprintf(stderr, "first_paint_probe: no paint within %.0f s\n", kGiveUpMs / 1000);
        return 1;
    }
    std::printf("%.1f %.1f %.1f\n", firstMap, firstPaint, processorMs);
    return 0;
}
