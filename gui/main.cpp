#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "gui/Appearance.h"
#include "gui/LargeAllocations.h"
#include "gui/MainWindow.h"
#include "sound/OpenAlSound.h"

#include <QApplication>
#include <csignal>

int main(int argc, char** argv) {
    // Under a file-size limit, a write past it must fail with EFBIG, never end the game: the
    // sound server's client sizes a large shared-memory file as it connects, long before a
    // save, and falls back to the socket when that fails.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepLargeAllocationsOffHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravmoor"));
    // Links the window to its desktop entry, so that a Wayland compositor shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Dravmoor"));
    ApplyClassicLook();

    ClockRandom random;
    OpenAlSound sound;
    Game game(random, sound, RealFiles());
    MainWindow window(game);
    // Maximised from the start: a Wayland compositor may never activate a window that has no
    // keyboard focus to give it, and activation is when the window maximises itself.
    window.showMaximized();
    return application.exec();
}
