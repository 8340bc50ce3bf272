// How soon the real window shows the box for a high-score file whose first score is not a
// number, and how much memory the start takes, for files made to hurt: a first line of
// 1 MiB, a 4 GB sparse file of zero bytes, 50 MB of lone line feeds. Each case starts the
// window in a fresh process of its own, next to a normal start without a file. Prints
// figures; passes or fails nothing.
//
//   bad_number_box_bench

#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "gui/MainWindow.h"
#include "support/SilentSound.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    // Seconds from the start of the window; the box of a start-up file comes up while the
    // window is being made, before the window itself.
    double windowShown = -1;
    double boxShown = -1;
    int boxWidth = 0;
    int boxHeight = 0;
    int textLength = 0;
    long peakKiB = 0;
};

long PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Puts the case's file into the working directory.
bool MakeFile(const std::string& kind) {
    if (kind == "none") return true;
    const int file = ::open("highscr.qwe", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) return false;
    bool made = true;
    if (kind == "short") {
        made = ::write(file, "12a\r\n", 5) == 5;
    } else if (kind == "zeros") {
        made = ::ftruncate(file, off_t{1} << 32) == 0; // sparse
    } else {
        const std::string piece(1 << 20, kind == "line" ? '7' : '\n');
        const int pieces = kind == "line" ? 1 : 50;
        for (int i = 0; i < pieces && made; ++i)
            made = ::write(file, piece.data(), piece.size()) == ssize_t(piece.size());
        if (kind == "line") made = made && ::write(file, "x\r\n", 3) == 3;
    }
    return ::close(file) == 0 && made;
}

// Runs the window over the case's file until the box appears (or, without a box, a moment
// after the window), in this process.
Figures RunWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    Figures figures;
    const auto start = Clock::now();
    const auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    // The box is modal and waits for its OK, possibly from within the window's own start;
    // the timer, running inside its event loop, notes when it is up and closes it.
    MainWindow* window = nullptr;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (figures.windowShown < 0 && window && window->isVisible()) figures.windowShown = since();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            figures.boxShown = since();
            figures.boxWidth = box->width();
            figures.boxHeight = box->height();
            figures.textLength = int(box->text().size());
            box->accept();
            watch.stop();
            QTimer::singleShot(50, &application, &QApplication::quit);
        }
    });
    watch.start();

    ClockRandom random;
    SilentSound sound;
    Game game(random, sound, RealFiles());
    MainWindow shown(game);
    window = &shown;
    shown.resize(1024, 768);
    shown.show();
    QTimer::singleShot(3000, &application, &QApplication::quit); // no box after all
    application.exec();
    figures.peakKiB = PeakMemoryKiB();
    return figures;
}

// Starts one case in a child process and collects its figures.
bool Measure(const std::string& kind, int argc, char** argv, Figures& figures) {
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        QTemporaryDir scratch;
        if (!scratch.isValid() || !QDir::setCurrent(scratch.path()) || !MakeFile(kind))
            std::_Exit(2);
        const Figures result = RunWindow(argc, argv);
        const bool sent = ::write(channel[1], &result, sizeof result) == sizeof result;
        QDir::setCurrent(QDir::tempPath());
        scratch.remove();
        std::_Exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    const bool received = ::read(channel[0], &figures, sizeof figures) == sizeof figures;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const struct {
        const char* kind;
        const char* what;
    } cases[] = {
        {"none", "normal start, no file"},     {"short", "a short bad number"},
        {"line", "first line of 1 MiB"},       {"zeros", "4 GB sparse file of zero bytes"},
        {"feeds", "50 MB of lone line feeds"},
    };
    long normalKiB = 0;
    for (const auto& c : cases) {
        Figures f;
        if (!Measure(c.kind, argc, argv, f)) {
            std::printf("%-32s could not be measured\n", c.what);
            continue;
        }
        if (normalKiB == 0) normalKiB = f.peakKiB;
        std::printf("%-32s", c.what);
        if (f.windowShown >= 0) std::printf(" window up after %4.0f ms", 1000 * f.windowShown);
        if (f.boxShown >= 0)
            std::printf(" box up after %4.0f ms, %d x %d px, %d characters", 1000 * f.boxShown,
                        f.boxWidth, f.boxHeight, f.textLength);
        std::printf(", peak memory %.1f MiB (%+.1f MiB against the normal start)\n",
                    f.peakKiB / 1024.0, (f.peakKiB - normalKiB) / 1024.0);
    }
    return 0;
}
