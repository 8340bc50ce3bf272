/*
 * Moves a keyboard selection over the map's cities without storing it: the selected city is the
 * one whose picture stands exactly where the red frame does. Select runs a city's pointing
 * handler, and the next call of Selected reads the result back from the frame, so mouse and
 * keyboard share one state. Selected and CanChoose both depend on Waiting, so while no target is
 * wanted Move, Step and Press do nothing and return false.
 */
#include "presentation/CitySelection.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

struct Centre {
    int x, y;
};

Centre CentreOf(const Picture& image) {
    return {image.Left + image.Width / 2, image.Top + image.Height / 2};
}

} // namespace

bool CitySelection::Waiting() const {
    const Activity activity = game_.SelectedActivity;
    return game_.form.PanelKarta.Enabled &&
           (activity == Activity::Propaganda || activity == Activity::Attack);
}

bool CitySelection::CanChoose(CityRef city) const {
    return Waiting() && CityPicture(game_, city.territory, city.city).Enabled;
}

std::optional<CityRef> CitySelection::Selected() const {
    if (!Waiting()) return std::nullopt;
    const Picture& mark = game_.form.Mark;
    for (int k = 1; k <= TerritoryCount; ++k) {
        for (int c = 1; c <= CityCount; ++c) {
            const Picture& image = CityPicture(game_, k, c);
            // Both corners must agree exactly, so a frame set by pointing is recognised; a
            // disabled city under it does not count as selected.
            if (image.Left == mark.Left && image.Top == mark.Top && image.Enabled)
                return CityRef{k, c};
        }
    }
    return std::nullopt;
}

bool CitySelection::Move(MapDirection direction) {
    const std::optional<CityRef> from = Selected();
    // Without a starting point the direction means nothing, so any arrow picks the first city that
    // can be chosen.
    if (!from) return Step(true);
    const Centre origin = CentreOf(CityPicture(game_, from->territory, from->city));
    std::optional<CityRef> best;
    int bestScore = INT_MAX;
    for (int k = 1; k <= TerritoryCount; ++k) {
        for (int c = 1; c <= CityCount; ++c) {
            if (!CanChoose({k, c}) || CityRef{k, c} == *from) continue;
            const Centre to = CentreOf(CityPicture(game_, k, c));
            const int dx = to.x - origin.x;
            const int dy = to.y - origin.y;
            // Only cities within 45 degrees of the direction count; among them the distance
            // along it plus twice the sideways offset, so that a city straight ahead wins
            // over a nearer one off to the side.
            int along = 0;
            int aside = 0;
            switch (direction) {
            case MapDirection::Left:
                along = -dx, aside = dy;
                break;
            case MapDirection::Right:
                along = dx, aside = dy;
                break;
            case MapDirection::Up:
                // Screen coordinates grow downwards, so a city further up has a negative dy.
                along = -dy, aside = dx;
                break;
            case MapDirection::Down:
                along = dy, aside = dx;
                break;
            }
            if (along <= 0 || std::abs(aside) > along) continue;
            // Moving right, a city at dx 30, dy 10 scores 30 + 20 = 50 and loses to one at dx 40,
            // dy 0, which scores 40.
            const int score = along + 2 * std::abs(aside);
            // On equal scores the earlier city in territory and city order stays.
            if (score < bestScore) {
                bestScore = score;
                best = CityRef{k, c};
            }
        }
    }
    if (!best) return false;
    Select(*best);
    return true;
}

bool CitySelection::Step(bool forward) {
    std::vector<CityRef> order;
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c)
            if (CanChoose({k, c})) order.push_back({k, c});
    if (order.empty()) return false;
    const std::optional<CityRef> from = Selected();
    if (!from) {
        Select(forward ? order.front() : order.back());
        return true;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != *from) continue;
        if (forward && i + 1 < order.size()) {
            Select(order[i + 1]);
            return true;
        }
        if (!forward && i > 0) {
            Select(order[i - 1]);
            return true;
        }
        // The selection stands at the end of the order; it does not wrap round, and false lets the
        // focus move on.
        return false;
    }
    return false;
}

bool CitySelection::Press() {
    const std::optional<CityRef> city = Selected();
    if (!city) return false;
    const Picture& image = CityPicture(game_, city->territory, city->city);
    if (image.OnClick) image.OnClick();
    return true;
}

void CitySelection::Select(CityRef city) {
    const Picture& image = CityPicture(game_, city.territory, city.city);
    if (image.OnMouseMove) image.OnMouseMove();
}

void CitySelection::AfterEvent() {
    const bool waiting = Waiting();
    // Only the change to waiting takes the focus; doing so after every event would pull it back
    // whenever the player moved it elsewhere.
    if (waiting && !wasWaiting_) game_.form.SetFocus(game_.form.PanelKarta);
    wasWaiting_ = waiting;
}
