#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "gui/Appearance.h"
#include "gui/MainWindow.h"
#include "sound/OpenAlSound.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravmoor"));
    ApplyClassicLook();

    ClockRandom random;
    OpenAlSound sound;
    Game game(random, sound, RealFiles());
    MainWindow window(game);
    window.show();
    return application.exec();
}
