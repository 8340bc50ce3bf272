#pragma once

#include "engine/Game.h"

#include <optional>

// Choosing the target city from the keyboard. While the map waits for a target (after
// "Propaganda" or "Attack"), a selection moves over the cities a click would reach.
// Selecting a city does what pointing at it does, so the red frame, the prompt and the
// city panel show it; pressing it does what a click on it does.
struct CityRef {
    int territory = 0;
    int city = 0;
    bool operator==(const CityRef&) const = default;
};

// The picture of a city on the map.
inline Picture& CityPicture(Game& game, int territory, int city) {
    return *game.form.Territories[territory].Cities[city];
}

enum class MapDirection { Left, Right, Up, Down };

class CitySelection {
public:
    explicit CitySelection(Game& game) : game_(game) {}

    // Whether the map waits for the player to choose a target city.
    bool Waiting() const;
    // Whether a click on the city would be taken now.
    bool CanChoose(CityRef city) const;
    // The city the red frame stands on, if it can be chosen; pointing moves it too.
    std::optional<CityRef> Selected() const;

    // The nearest city that can be chosen in that direction on the map; without a
    // selection, the first city. Returns whether the selection moved.
    bool Move(MapDirection direction);
    // The next (or previous) city in territory and city order; without a selection, the
    // first (or last). Returns false when there is none, so that the focus leaves the map.
    bool Step(bool forward);
    // Does what a click on the selected city does. Returns whether there was one.
    bool Press();

    // Runs after every event: when the map begins to wait, it takes the keyboard focus.
    void AfterEvent();

private:
    void Select(CityRef city);
    Game& game_;
    bool wasWaiting_ = false;
};
