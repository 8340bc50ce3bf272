/*
 * Puts the game's controls into words, roles and an order for assistive technology. The functions
 * keep no state about the game: a control is recognised by comparing its address with those in the
 * form, and its name is built from the game's present values at each call. OwnerOf and CityOf find
 * out which territory or city a control belongs to, and NameOf, DescriptionOf and ReadingOrder
 * build on their answers. PictureText goes by the bitmap a picture holds now, so the name follows
 * when another picture is copied into it.
 */
#include "gui/AccessibleNames.h"

#include "gui/SpokenText.h"
#include "presentation/CityNames.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace accessible {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TerritoryText(const Game& game, int territory);

// The territory a flag picture shows, or 0.
int FlagTerritory(PictureId bitmap) {
    // Relies on PictureId listing the six flags in a row and in the order of the territory
    // numbers. FlagQuae is 2, so FlagXaib, which is 5, gives 5 - 2 + 1 = 4, while Hus0, at 8, lies
    // past the last flag and gives 0.
    const int first = static_cast<int>(PictureId::FlagQuae);
    const int id = static_cast<int>(bitmap);
    return id >= first && id < first + TerritoryCount ? id - first + 1 : 0;
}

// What a picture shows, by its bitmap.
QString PictureText(const Game& game, PictureId bitmap) {
    if (const int k = FlagTerritory(bitmap)) return "Flag of " + TerritoryText(game, k);
    // The two scales run in opposite directions: Hus0 is the ruin and Hus4 the largest house, but
    // City1 is the largest skyline and City5 the empty one. A bitmap without a case, such as None,
    // gives an empty text, which callers take as nothing to say.
    switch (bitmap) {
    case PictureId::Map:
        return "Map of the six territories";
    case PictureId::Hus0:
        return "Ruin";
    case PictureId::Hus1:
        return "Cottage";
    case PictureId::Hus2:
        return "House";
    case PictureId::Hus3:
        return "Three-storey block";
    case PictureId::Hus4:
        return "Tower block";
    case PictureId::Fabrik:
        return "Factory";
    case PictureId::Ramp:
        return "Empty launch pad";
    case PictureId::Antenn:
        return "Radio mast";
    case PictureId::Bomb2:
        return "Launch pad with missile";
    case PictureId::Bomb:
        return "Bomb";
    case PictureId::Antenn2:
        return "Radio waves";
    case PictureId::Fabrik2:
        return "Smoke from the factory";
    case PictureId::Ramp2:
        return "Signal light of the launch pad";
    case PictureId::Eld:
        return "Large fire";
    case PictureId::Eld2:
        return "Burning debris";
    case PictureId::People:
        return "People on the move";
    case PictureId::SmallFire:
        return "Fire";
    case PictureId::Mark:
        return "Red frame";
    case PictureId::City1:
        return "Skyline of a large city";
    case PictureId::City2:
        return "Skyline of a city";
    case PictureId::City3:
        return "Skyline of a town";
    case PictureId::City4:
        return "Skyline of a village";
    case PictureId::City5:
        return "Empty horizon";
    case PictureId::Cityblack:
        return "Black backdrop";
    default:
        return {};
    }
}

// Which territory's control this is, and which of its controls.
enum class Part { None, Flag, Gauge, InhabitantLabel, StatusLine, Thumbnail, Activity, Marker };
struct Owner {
    int territory = 0;
    Part part = Part::None;
};
// The territory's city pictures are not looked for here. They come back as territory 0 with
// Part::None, so a caller that cares about cities has to ask CityOf as well. A pointer of the form
// that is still null matches no control.
Owner OwnerOf(const Form& form, const Control& control) {
    for (int k = 1; k <= TerritoryCount; ++k) {
        const TerritoryControls& t = form.Territories[k];
        if (&control == t.Flag) return {k, Part::Flag};
        if (&control == t.StrengthGauge) return {k, Part::Gauge};
        if (&control == t.InhabitantLabel) return {k, Part::InhabitantLabel};
        if (&control == t.StatusLine) return {k, Part::StatusLine};
        if (&control == t.Thumbnail) return {k, Part::Thumbnail};
        if (&control == t.ActivityMarker || &control == t.ActivityMarker2)
            return {k, Part::Activity};
        if (&control == t.PeopleMarker || &control == t.FireMarker) return {k, Part::Marker};
    }
    return {};
}

QString TerritoryText(const Game& game, int territory) {
    return QString::fromStdString(game.TerritoryTable[territory].Name);
}

} // namespace

QAccessible::Role RoleOf(const Control& control) {
    switch (control.Kind) {
    case ControlKind::Label:
        return QAccessible::StaticText;
    case ControlKind::Gauge:
        return QAccessible::ProgressBar;
    // Cities are plain graphics here; AccessiblePainted::role turns them into buttons while they
    // can be chosen.
    default:
        return QAccessible::Graphic;
    }
}

// Compares the control with the 6 x 5 city pictures, leaving out the unused entry 0 on both
// levels.
std::optional<CityRef> CityOf(Game& game, const Control& control) {
    if (control.Kind != ControlKind::Picture) return std::nullopt;
    for (int k = 1; k <= TerritoryCount; ++k)
        for (int c = 1; c <= CityCount; ++c)
            if (game.form.Territories[k].Cities[c] == &control) return CityRef{k, c};
    return std::nullopt;
}

// The order of the tests matters. The kind is settled before each cast, and a city is caught
// before PictureText, which would name no more than the house it shows.
QString NameOf(Game& game, const CitySelection& selection, const Control& control) {
    if (control.Kind == ControlKind::Label)
        return spoken::Text(QString::fromStdString(static_cast<const Label&>(control).Text));
    const Owner owner = OwnerOf(game.form, control);
    if (control.Kind == ControlKind::Gauge)
        return owner.territory ? "Strength of " + TerritoryText(game, owner.territory) : QString();
    if (control.Kind != ControlKind::Picture) return {};
    const auto& picture = static_cast<const Picture&>(control);
    if (const std::optional<CityRef> city = CityOf(game, control)) {
        // Inhabitants are counted in thousands: 40 is read as 40000. A negative count is read as
        // 0, and the LL makes the multiplication 64 bits wide.
        const int n = game.TerritoryTable[city->territory].Cities[city->city].Inhabitants;
        return QStringLiteral("%1 (%2), %3 inhabitants, %4")
            .arg(Text(CityName(city->territory, city->city)), TerritoryText(game, city->territory),
                 spoken::Grouped(std::max(n, 0) * 1000LL),
                 selection.CanChoose(*city) ? QStringLiteral("can be chosen")
                                            : QStringLiteral("cannot be chosen"));
    }
    // A fire marker of territory 1 becomes "Quae: Fire" if that is the name in the table. A flag
    // gets no such prefix because its text already names the territory, and an empty text stays
    // empty so that no bare "Quae: " is read.
    const QString shows = PictureText(game, picture.Bitmap);
    // The activity, people and fire markers on the map say whose they are.
    if ((owner.part == Part::Activity || owner.part == Part::Marker) && !shows.isEmpty())
        return TerritoryText(game, owner.territory) + ": " + shows;
    return shows;
}

QString DescriptionOf(Game& game, const Control& control) {
    const Owner owner = OwnerOf(game.form, control);
    if (owner.part == Part::StatusLine) return "Status of " + TerritoryText(game, owner.territory);
    if (owner.part == Part::InhabitantLabel)
        return "Inhabitants of " + TerritoryText(game, owner.territory);
    return {};
}

// The control and all its parents must be visible. The last test asks whether anything reaches
// past the panel's left and top edges: a marker 40 high parked at -100 ends at -60 and does not
// count, while one at -10 still shows 30 rows. Sizes count as at least 1, so an empty label at 0
// is not taken for a parked one.
bool Shown(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent)
        if (!c->Visible) return false;
    if (control.Kind == ControlKind::Picture &&
        static_cast<const Picture&>(control).Bitmap == PictureId::None)
        return false;
    // Markers out of use are parked outside the panel.
    return control.Left + std::max(control.Width, 1) > 0 &&
           control.Top + std::max(control.Height, 1) > 0;
}

std::vector<Control*> ReadingOrder(Game& game, const Panel& panel) {
    std::vector<Control*> painted;
    // Controls with a window of their own are left out, since Qt provides the interfaces for real
    // widgets.
    for (Control* child : panel.Children)
        if (!child->Windowed()) painted.push_back(child);
    const Form& f = game.form;

    if (&panel == &f.PanelHjalp) {
        // The page as it reads: the heading, the four activities with their pictures, the
        // legend of the city icons, then the lines at the bottom.
        static const char* const order[] = {
            "Label5",  "Label6",  "Image1",  "Label7",  "Label9",  "Label10", "Image11", "Image2",
            "Label19", "Label11", "Label12", "Label16", "Label8",  "Image8",  "Image14", "Label13",
            "Label18", "Label14", "Image12", "Image9",  "Image10", "Label15", "Label17", "Imageh4",
            "Label3",  "Imageh3", "Label4",  "Imageh2", "Label35", "Imageh1", "Label36", "Imageh0",
            "Label37", "Label25", "Label33", "Label28", "Label34", "Label1"};
        // The 38 listed names get the ranks 0 to 37. A name not in the list gets 38 and is read
        // after them, in the order of Children, so a control that is renamed drops to the end
        // until the list is changed too.
        std::map<std::string, int> rank;
        for (int i = 0; i < int(std::size(order)); ++i) rank[order[i]] = i;
        std::stable_sort(painted.begin(), painted.end(), [&](const Control* a, const Control* b) {
            const auto ra = rank.find(a->Name), rb = rank.find(b->Name);
            const int ia = ra == rank.end() ? int(rank.size()) : ra->second;
            const int ib = rb == rank.end() ? int(rank.size()) : rb->second;
            return ia < ib;
        });
        return painted;
    }
    if (&panel == &f.PanelKarta) {
        // The map first, then territory by territory: flag, inhabitants, strength, the five
        // cities, the activity and its marks; the red frame and the clean copy last.
        auto key = [&](const Control* c) {
            if (c == &f.Karta) return std::pair{0, 0};
            const Owner owner = OwnerOf(f, *c);
            // Cities take the places 3 to 7 within their territory, between the gauge at 2 and the
            // activity at 8: city 3 of territory 2 gets {2, 5}. The switch below would not
            // recognise them, because OwnerOf does not report cities.
            if (const std::optional<CityRef> city = CityOf(game, *c))
                return std::pair{city->territory, 2 + city->city}; // after flag, label, gauge
            switch (owner.part) {
            case Part::Flag:
                return std::pair{owner.territory, 0};
            case Part::InhabitantLabel:
                return std::pair{owner.territory, 1};
            case Part::Gauge:
                return std::pair{owner.territory, 2};
            case Part::Activity:
                return std::pair{owner.territory, 8};
            case Part::Marker:
                return std::pair{owner.territory, 9};
            default:
                // One past the last territory, so whatever belongs to none of them is read at the
                // end.
                return std::pair{TerritoryCount + 1, 0};
            }
        };
        std::stable_sort(painted.begin(), painted.end(),
                         [&](const Control* a, const Control* b) { return key(a) < key(b); });
        return painted;
    }
    // Elsewhere line by line, left to right: the status rows, the counts, the city panel.
    std::stable_sort(painted.begin(), painted.end(), [](const Control* a, const Control* b) {
        // Two controls share a line when their Top is equal; one pixel lower already counts as a
        // later line.
        return std::pair{a->Top, a->Left} < std::pair{b->Top, b->Left};
    });
    return painted;
}

QString PanelName(const Panel& panel) {
    static const std::map<std::string, const char*> names = {
        {"MainForm", "Dravmoor"},    {"PanelKarta", "Map"},       {"Panel3", "Status"},
        {"PanelVal", "Commands"},    {"Panel4", "Activities"},    {"PanelAnt", "Territory"},
        {"PanelHjalp", "Help"},      {"PanelHigh", "High-Score"}, {"PanelStad", "City"},
        {"PanelFlagg", "Conqueror"},
    };
    // The lookup goes by the panel's Name, and an unlisted panel gets an empty text, which
    // PanelRole turns into a plain pane.
    const auto it = names.find(panel.Name);
    return it == names.end() ? QString() : QString::fromUtf8(it->second);
}

QAccessible::Role PanelRole(const Panel& panel) {
    // The thin panels of the help page are its separator lines.
    if (panel.Height <= 2) return QAccessible::Separator;
    return PanelName(panel).isEmpty() ? QAccessible::Pane : QAccessible::Grouping;
}

} // namespace accessible
