#pragma once

#include "engine/Game.h"
#include "presentation/CitySelection.h"

#include <QAccessible>
#include <QString>
#include <optional>
#include <vector>

// What assistive technology is told about the controls that the panels paint: a role, a
// name that says what the control shows, and the order in which a page is read.
namespace accessible {

QAccessible::Role RoleOf(const Control& control);
// Labels: their text. Pictures: what they show; a city also its territory, its inhabitants
// and whether it can be chosen now. Gauges: whose strength they show.
QString NameOf(Game& game, const CitySelection& selection, const Control& control);
// Whose the control is, where its name does not say it: "Status of Quae".
QString DescriptionOf(Game& game, const Control& control);
// Whether the control shows anything: visible in shown panels, with a picture, on the panel.
bool Shown(const Control& control);
std::optional<CityRef> CityOf(Game& game, const Control& control);
// The painted controls of a panel in the order they are read.
std::vector<Control*> ReadingOrder(Game& game, const Panel& panel);
// A panel's name and role: the map, the help page, the separators of the help page...
QString PanelName(const Panel& panel);
QAccessible::Role PanelRole(const Panel& panel);

} // namespace accessible
