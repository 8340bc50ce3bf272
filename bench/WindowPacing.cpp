// How the real window keeps pace: a demo at the fastest speed, and the window idle at the
// title screen and waiting for the player's action. Prints figures; passes or fails nothing.
//
//   window_pacing_bench [demo seconds at each window size, default 10]
//
// The demo runs in windows of 1024 x 768, 1920 x 1080 and 3840 x 2160, each at the zoom the
// window chooses for its size.

#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "gui/MainWindow.h"
#include "support/NoFiles.h"
#include "support/SilentSound.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// CPU time of the whole process, all threads.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Lets the window run for a while.
void Run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the handler's calls and the time spent inside them.
struct Meter {
    long calls = 0;
    Clock::duration inside{};

    void Wrap(std::function<void()>& handler) {
        handler = [this, inner = handler] {
            const auto start = Clock::now();
            inner();
            inside += Clock::now() - start;
            ++calls;
        };
    }
    void Reset() {
        calls = 0;
        inside = {};
    }
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

struct Sample {
    double wall = 0;
    double cpu = 0;
};

Sample Measure(double seconds) {
    const auto wall = Clock::now();
    const double cpu = CpuSeconds();
    Run(seconds);
    return {Seconds(Clock::now() - wall), CpuSeconds() - cpu};
}

void PrintIdle(const char* what, const Sample& s, const Meter& ticks) {
    std::printf("%-34s %6.2f %% of one core over %.1f s, %.1f animation ticks/s\n", what,
                100 * s.cpu / s.wall, s.wall, ticks.calls / s.wall);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const double demoSeconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QApplication application(argc, argv);

    ClockRandom random;
    SilentSound sound; // the figures are about the window, not an audio mixer
    NoFiles files;     // the figures are about the window, not the high-score file
    Game game(random, sound, files);
    Form& form = game.form;
    Meter steps, ticks;
    steps.Wrap(form.DatorTimer.OnTimer);
    ticks.Wrap(form.AnimTimer.OnTimer);

    MainWindow window(game);
    window.resize(1024, 768);
    window.show();
    PaintCounter mapPaints;
    window.WidgetFor(form.PanelKarta)->installEventFilter(&mapPaints);
    // Start-up arms the music timer; let it pass before the title screen counts as idle.
    Run(2.5);

    ticks.Reset();
    PrintIdle("idle at the title screen:", Measure(5), ticks);

    window.Dispatch([&] { game.NyttClick(); });
    window.Dispatch([&] { game.SverigeClick(); });
    Run(0.5);
    ticks.Reset();
    PrintIdle("waiting for the player's action:", Measure(5), ticks);

    // A demo at "0.01 sec"; when one ends the next starts at once, at the same speed.
    window.Dispatch([&] { game.DemoClick(); });
    window.Dispatch([&] { game.SpelHastighetClick(); });
    form.RGroupDemo.ItemIndex = 0;
    window.Dispatch([&] { game.RGroupDemoClick(); });
    long demos = 1;
    Meter restarts;
    bool restarting = true;
    form.DatorTimer.OnTimer = [&, step = form.DatorTimer.OnTimer] {
        step();
        if (!restarting || form.DatorTimer.Enabled()) return;
        QTimer::singleShot(0, &window, [&] {
            const auto start = Clock::now();
            window.Dispatch([&] { game.DemoClick(); });
            restarts.inside += Clock::now() - start;
            ++restarts.calls;
            ++demos;
        });
    };
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        window.resize(size);
        Run(0.5);
        // The zoom as the layout's width in the window shows it.
        std::printf("window of %d x %d, zoom %.2f:\n", size.width(), size.height(),
                    double(size.width()) / form.MainForm.Width);
        steps.Reset();
        ticks.Reset();
        restarts.Reset();
        mapPaints.paints = 0;
        const Sample demo = Measure(demoSeconds);

        const long allSteps = steps.calls + restarts.calls; // every demo opens with one step
        std::printf("demo at \"0.01 sec\" for %.1f s:    %.1f engine steps/s (100 asked for), "
                    "%.1f animation ticks/s, %.1f map repaints/s, %.2f %% of one core, %ld games "
                    "so far\n",
                    demo.wall, allSteps / demo.wall, ticks.calls / demo.wall,
                    mapPaints.paints / demo.wall, 100 * demo.cpu / demo.wall, demos);
        const double stepTime = Seconds(steps.inside + restarts.inside);
        const double tickTime = Seconds(ticks.inside);
        std::printf(
            "  of which in engine steps %.2f %%, animation ticks %.2f %%, window and Qt %.2f %% "
            "of one core; %.1f us per step, %.1f us per tick\n",
            100 * stepTime / demo.wall, 100 * tickTime / demo.wall,
            100 * (demo.cpu - stepTime - tickTime) / demo.wall,
            allSteps ? 1e6 * stepTime / allSteps : 0.0,
            ticks.calls ? 1e6 * tickTime / ticks.calls : 0.0);
    }
    restarting = false;
    return 0;
}
