// Preloaded into the calculator by the start-up test (LD_PRELOAD), so that the
// program carries no hook of its own. It watches two things:
// - every change of the C library's locale or environment, and whether
//   another thread was running then (the program's font reader, say): the C
//   library allows neither change while another thread may read them;
// - the files mapped when the window is first painted.
// At the first paint it writes both into the folder LZCALC_PROBE_DIR names
// and ends the program.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<int> changesSeen{0};
std::atomic<int> changesBesideThreads{0};
char threadsAtFirstRace[256];  // written once, by the first racing change

// The names of the process's threads other than the calling one, as /proc
// shows them, space-separated into `names`; their count.
int otherThreads(char* names, std::size_t size) {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return 0;
    const pid_t self = gettid();
    int count = 0;
    std::size_t used = 0;
    names[0] = '\0';
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.' || std::atoi(task->d_name) == self) continue;
        ++count;
        char path[320];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char comm[32] = {};
        const ssize_t length = read(fd, comm, sizeof comm - 1);
        close(fd);
        if (length > 0 && comm[length - 1] == '\n') comm[length - 1] = '\0';
        const int written = std::snprintf(names + used, size - used, "%s%s", used > 0 ? " " : "", comm);
        if (written > 0) used = std::min(size - 1, used + static_cast<std::size_t>(written));
    }
    closedir(tasks);
    return count;
}

// The C library allows no change of its locale or environment while another
// thread may read them: up to the first paint, every change must find the
// process on one thread.
void noteChange(const char* what) {
    ++changesSeen;
    char names[200];
    if (otherThreads(names, sizeof names) == 0) return;
    if (changesBesideThreads++ == 0) {
        std::snprintf(threadsAtFirstRace, sizeof threadsAtFirstRace, "%s beside %s", what, names);
    }
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void reportAndEnd() {
    const QString folder = qEnvironmentVariable("LZCALC_PROBE_DIR");
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) writeFile(folder + QStringLiteral("/maps"), maps.readAll());
    writeFile(folder + QStringLiteral("/changes"),
              QStringLiteral("changes %1\nbeside other threads %2 %3\n")
                  .arg(changesSeen.load())
                  .arg(changesBesideThreads.load())
                  .arg(QString::fromLatin1(changesBesideThreads.load() > 0 ? threadsAtFirstRace : "-"))
                  .toUtf8());
    QCoreApplication::exit(0);
}

// Waits for the first exposure of a window: its paint follows within the
// same event, so a zero timer runs after it.
class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), reportAndEnd);
        }
        return false;
    }
};

void watchFirstPaint() { QCoreApplication::instance()->installEventFilter(new FirstPaintWatch); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

extern "C" {

char* setlocale(int category, const char* locale) noexcept {
    static const auto next = real<char* (*)(int, const char*)>("setlocale");
    if (locale != nullptr) noteChange("setlocale");  // a query changes nothing
    return next(category, locale);
}

int setenv(const char* name, const char* value, int overwrite) noexcept {
    static const auto next = real<int (*)(const char*, const char*, int)>("setenv");
    noteChange("setenv");
    return next(name, value, overwrite);
}

int unsetenv(const char* name) noexcept {
    static const auto next = real<int (*)(const char*)>("unsetenv");
    noteChange("unsetenv");
    return next(name);
}

int putenv(char* assignment) noexcept {
    static const auto next = real<int (*)(char*)>("putenv");
    noteChange("putenv");
    return next(assignment);
}

}  // extern "C"
