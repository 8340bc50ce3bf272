#include "engine/ClockRandom.h"
#include "engine/Game.h"
#include "gui/MainWindow.h"
#include "sound/OpenAlSound.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravmoor"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    ClockRandom random;
    OpenAlSound sound;
    Game game(random, sound);
    MainWindow window(game);
    window.show();
    return application.exec();
}
