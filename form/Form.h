/*
 * Holds the whole window as one object: the controls are direct members, and constant tables of
 * pointers group them by territory, house level, activity and timer. Engine code such as
 * ResetWindow loops over these tables instead of naming each control, so a control missing from
 * its table is missed by those loops. The tables are filled by member initializers, before the
 * constructor's body runs, and that body already uses them to place controls. Parent and Children
 * links, set there too, give the tree that AllControls() walks.
 */
#pragma once

#include "form/Controls.h"
#include "form/TerritoryControls.h"

#include <array>
#include <string>
#include <vector>

// The main window as data: one member per control, named as the game names it, built in
// its design state by the constructor (FormLayout.cpp).
struct Form {
    Form();
    // Copying is ruled out because Parent, Children, Focused and the tables below hold addresses
    // of members of this very object; a copy would still point into the original.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // Root of the control tree. Its Parent stays null, and AllControls() returns what lies below
    // it but not MainForm itself, so a view has to handle the window separately.
    Panel MainForm{"MainForm"}; // the window itself

    // picture sources, hidden
    Picture hus1{"hus1"};
    Picture hus2{"hus2"};
    Picture hus3{"hus3"};
    Picture hus4{"hus4"};
    Picture hus0{"hus0"};
    Picture fabrik{"fabrik"};
    Picture ramp{"ramp"};
    Picture antenn{"antenn"};
    Picture bomb{"bomb"};
    Picture Antenn2{"Antenn2"};
    Picture Fabrik2{"Fabrik2"};
    Picture Ramp2{"Ramp2"};
    Picture Bomb2{"Bomb2"};
    Picture Eld{"Eld"};
    Picture Eld2{"Eld2"};

    // top-level panels
    Panel Panel3{"Panel3"};
    Panel PanelKarta{"PanelKarta"};
    Panel PanelVal{"PanelVal"};
    Panel PanelHjalp{"PanelHjalp"};
    Panel PanelHigh{"PanelHigh"};

    // map panel
    Picture Kartaorig{"Kartaorig"};
    // The map the player sees and the one that is drawn on. Kartaorig stays hidden and keeps the
    // clean bitmap that ClearMap copies back over this one.
    Picture Karta{"Karta"};
    Gauge FiGauge{"FiGauge"};
    Gauge DeGauge{"DeGauge"};
    Gauge NoGauge{"NoGauge"};
    Gauge SvGauge{"SvGauge"};
    Picture FiFlagg{"FiFlagg"};
    Picture DeFlagg{"DeFlagg"};
    Picture SvFlagg{"SvFlagg"};
    Picture NoFlagg{"NoFlagg"};
    // The one map control that ParkHoverMark gives a new Left as well; the people and fire markers
    // only go through ParkOutOfSight.
    Picture Mark{"Mark"};
    // The five pictures of a territory sit at indexes 1 to 5 of its Cities, with index 0 null, so
    // Is1 is Territories[1].Cities[1]. Loops over Cities must start at 1 or check for null.
    Picture Is1{"Is1"};
    Picture Is2{"Is2"};
    Picture Is3{"Is3"};
    Picture Is4{"Is4"};
    Picture Is5{"Is5"};
    Picture No2{"No2"};
    Picture No3{"No3"};
    Picture No4{"No4"};
    Picture No5{"No5"};
    Picture Sv1{"Sv1"};
    Picture Sv2{"Sv2"};
    Picture Sv3{"Sv3"};
    Picture Sv4{"Sv4"};
    Picture Sv5{"Sv5"};
    Picture Fi1{"Fi1"};
    Picture Fi2{"Fi2"};
    Picture Fi3{"Fi3"};
    Picture Fi4{"Fi4"};
    Picture Fi5{"Fi5"};
    Picture De1{"De1"};
    Picture De2{"De2"};
    Picture De3{"De3"};
    Picture De4{"De4"};
    Picture De5{"De5"};
    // Each territory has two activity markers, this one and a second whose name ends in 2. The
    // layout puts both on the same spot with the second above, so when both are visible the second
    // covers the first.
    Picture NoAkt{"NoAkt"};
    Picture SvAkt{"SvAkt"};
    Picture FiAkt{"FiAkt"};
    Picture DeAkt{"DeAkt"};
    Picture IsAkt{"IsAkt"};
    Picture IsAkt2{"IsAkt2"};
    Picture SvAkt2{"SvAkt2"};
    Picture FiAkt2{"FiAkt2"};
    Picture NoAkt2{"NoAkt2"};
    Picture DeAkt2{"DeAkt2"};
    // Declared apart from No2 to No5, yet it is still Cities[1] of territory 2. Declaration order
    // has no effect on stacking, which follows the place() calls in the layout.
    Picture No1{"No1"};
    Label nolabel{"nolabel"};
    Label svLabel{"svLabel"};
    Label deLabel{"deLabel"};
    Label fiLabel{"fiLabel"};
    Gauge TyGauge{"TyGauge"};
    Picture TyFlagg{"TyFlagg"};
    Label TyLabel{"TyLabel"};
    Picture TyAkt{"TyAkt"};
    Picture TyAkt2{"TyAkt2"};
    Picture Ty4{"Ty4"};
    Picture Ty2{"Ty2"};
    Picture Ty1{"Ty1"};
    Picture Ty3{"Ty3"};
    Picture Ty5{"Ty5"};
    // Pictures ending in Man are the people markers and those ending in Eld the fire markers of
    // the territory with the same prefix; ParkMarkers reaches them through Territories.
    Picture NoMan{"NoMan"};
    Picture IsMan{"IsMan"};
    Picture NoEld{"NoEld"};
    Picture IsEld{"IsEld"};
    Picture SvEld{"SvEld"};
    Picture FiEld{"FiEld"};
    Picture DeEld{"DeEld"};
    Picture FiMan{"FiMan"};
    Picture DeMan{"DeMan"};
    Picture SvMan{"SvMan"};
    Picture TyEld{"TyEld"};
    Picture TyMan{"TyMan"};
    Label isLabel{"isLabel"};
    Picture IsFlagg{"IsFlagg"};
    Gauge IsGauge{"IsGauge"};
    // The member names differ from the captions the layout gives: Sverige reads "Mordi" and
    // belongs to territory 3. Go by the Territories table when matching a button to a number.
    Button Sverige{"Sverige"};
    Button Norge{"Norge"};
    Button Finland{"Finland"};
    Button Danmark{"Danmark"};
    Button Island{"Island"};
    Button Tyskland{"Tyskland"};
    Panel PanelStad{"PanelStad"};
    Panel PanelFlagg{"PanelFlagg"};

    // city panel
    Picture Cityblack{"Cityblack"};
    // Skylines are numbered against the house levels: City1 belongs to level 4 and City5 to level
    // 0, so City n goes with HouseLevels[5 - n].
    Picture City1{"City1"};
    Picture City2{"City2"};
    Picture City3{"City3"};
    Picture City4{"City4"};
    Picture City5{"City5"};
    Label ValText{"ValText"};
    // HideCityView hides this label together with the skylines but leaves ValText as it was.
    Label Cityinhab{"Cityinhab"};

    // winner panel
    Picture VinnFlagg{"VinnFlagg"};
    Label Label20{"Label20"};

    // status panel
    Picture Image3{"Image3"};
    Picture Image4{"Image4"};
    Picture Image5{"Image5"};
    Picture Image6{"Image6"};
    Picture Image7{"Image7"};
    // The thumbnail of territory 6. Territories 1 to 5 use Image3 to Image7, so the image number
    // can't be worked out from the territory number.
    Picture Image13{"Image13"};
    Label IsText{"IsText"};
    Label NoText{"NoText"};
    Label SvText{"SvText"};
    Label FiText{"FiText"};
    Label DeText{"DeText"};
    Label TyText{"TyText"};

    // command panel
    Button Nytt{"Nytt"};
    Button Button1{"Button1"};
    Button Hjalp{"Hjalp"};
    Button Demo{"Demo"};
    Button Button2{"Button2"};
    Panel Panel4{"Panel4"};

    // activity panel
    Label Label2{"Label2"};
    Label BomText{"BomText"};
    Label Bomber{"Bomber"};
    Label RamText{"RamText"};
    Label Ramper{"Ramper"};
    Button Bygg{"Bygg"};
    Button Propaganda{"Propaganda"};
    Button Anfall{"Anfall"};
    Button BombRamp{"BombRamp"};
    Panel PanelAnt{"PanelAnt"};
    // Lies over the four activity buttons when visible; ResetWindow hides it and disables those
    // buttons, which are two separate steps.
    RadioGroup RGroupDemo{"RGroupDemo"};

    // name strip
    Label LandNamn{"LandNamn"};
    Button SpelHastighet{"SpelHastighet"};

    // help panel
    Label Label5{"Label5"};
    Label Label6{"Label6"};
    Label Label7{"Label7"};
    Label Label9{"Label9"};
    Label Label10{"Label10"};
    Label Label8{"Label8"};
    Label Label13{"Label13"};
    Label Label14{"Label14"};
    Label Label15{"Label15"};
    Label Label18{"Label18"};
    Label Label25{"Label25"};
    Label Label28{"Label28"};
    Label Label33{"Label33"};
    Label Label34{"Label34"};
    // The legend pictures of the help panel, where the digit equals the index in HouseLevels,
    // unlike the City pictures.
    Picture Imageh0{"Imageh0"};
    Picture Imageh1{"Imageh1"};
    Picture Imageh2{"Imageh2"};
    Picture Imageh3{"Imageh3"};
    Picture Imageh4{"Imageh4"};
    Label Label3{"Label3"};
    Label Label4{"Label4"};
    Label Label35{"Label35"};
    Label Label36{"Label36"};
    Label Label37{"Label37"};
    Label Label19{"Label19"};
    Label Label11{"Label11"};
    Label Label12{"Label12"};
    Picture Image1{"Image1"};
    Picture Image2{"Image2"};
    Picture Image8{"Image8"};
    Picture Image9{"Image9"};
    Picture Image10{"Image10"};
    Picture Image11{"Image11"};
    Picture Image12{"Image12"};
    Picture Image14{"Image14"};
    Label Label1{"Label1"};
    Label Label16{"Label16"};
    Label Label17{"Label17"};
    Panel Panel2{"Panel2"};
    Button Button3{"Button3"};
    Panel Panel1{"Panel1"};
    Panel Panel5{"Panel5"};

    // high-score panel
    Label Label38{"Label38"};
    ListBox HighList{"HighList"};
    EditBox HighText{"HighText"};
    Panel Panel6{"Panel6"};

    // button strip of the high-score panel
    Button OK2{"OK2"};
    // Shares its place with OK2 and lies above it, so showing Save covers the other button.
    Button Save{"Save"};

    // non-visual components
    Timer AnimTimer{"AnimTimer"};
    // A Timer is built stopped, and the constructor only sets intervals, so each timer waits for a
    // SetEnabled(true) from elsewhere.
    Timer DatorTimer{"DatorTimer"};
    Timer Timermusic{"Timermusic"};
    Timer HighSaveTimer{"HighSaveTimer"}; // a save that waits for another copy's lock

    // The controls of each territory by its number (entry 0 is empty), and of each house
    // level; every list of them is read from here.
    const std::array<TerritoryControls, TerritoryCount + 1> Territories{{
        {},
        {.Cities = {nullptr, &Is1, &Is2, &Is3, &Is4, &Is5},
         .Flag = &IsFlagg,
         .StrengthGauge = &IsGauge,
         .InhabitantLabel = &isLabel,
         .StatusLine = &IsText,
         .Thumbnail = &Image3,
         .ActivityMarker = &IsAkt,
         .ActivityMarker2 = &IsAkt2,
         .PeopleMarker = &IsMan,
         .FireMarker = &IsEld,
         .ChoiceButton = &Island},
        {.Cities = {nullptr, &No1, &No2, &No3, &No4, &No5},
         .Flag = &NoFlagg,
         .StrengthGauge = &NoGauge,
         .InhabitantLabel = &nolabel,
         .StatusLine = &NoText,
         .Thumbnail = &Image4,
         .ActivityMarker = &NoAkt,
         .ActivityMarker2 = &NoAkt2,
         .PeopleMarker = &NoMan,
         .FireMarker = &NoEld,
         .ChoiceButton = &Norge},
        {.Cities = {nullptr, &Sv1, &Sv2, &Sv3, &Sv4, &Sv5},
         .Flag = &SvFlagg,
         .StrengthGauge = &SvGauge,
         .InhabitantLabel = &svLabel,
         .StatusLine = &SvText,
         .Thumbnail = &Image5,
         .ActivityMarker = &SvAkt,
         .ActivityMarker2 = &SvAkt2,
         .PeopleMarker = &SvMan,
         .FireMarker = &SvEld,
         .ChoiceButton = &Sverige},
        {.Cities = {nullptr, &Fi1, &Fi2, &Fi3, &Fi4, &Fi5},
         .Flag = &FiFlagg,
         .StrengthGauge = &FiGauge,
         .InhabitantLabel = &fiLabel,
         .StatusLine = &FiText,
         .Thumbnail = &Image6,
         .ActivityMarker = &FiAkt,
         .ActivityMarker2 = &FiAkt2,
         .PeopleMarker = &FiMan,
         .FireMarker = &FiEld,
         .ChoiceButton = &Finland},
        {.Cities = {nullptr, &De1, &De2, &De3, &De4, &De5},
         .Flag = &DeFlagg,
         .StrengthGauge = &DeGauge,
         .InhabitantLabel = &deLabel,
         .StatusLine = &DeText,
         .Thumbnail = &Image7,
         .ActivityMarker = &DeAkt,
         .ActivityMarker2 = &DeAkt2,
         .PeopleMarker = &DeMan,
         .FireMarker = &DeEld,
         .ChoiceButton = &Danmark},
        {.Cities = {nullptr, &Ty1, &Ty2, &Ty3, &Ty4, &Ty5},
         .Flag = &TyFlagg,
         .StrengthGauge = &TyGauge,
         .InhabitantLabel = &TyLabel,
         .StatusLine = &TyText,
         .Thumbnail = &Image13,
         .ActivityMarker = &TyAkt,
         .ActivityMarker2 = &TyAkt2,
         .PeopleMarker = &TyMan,
         .FireMarker = &TyEld,
         .ChoiceButton = &Tyskland},
    }};
    // Indexed from 0, unlike Territories, with level 0 as the ruin and level 4 as the largest
    // population in the help legend. The layout takes the legend's positions from the same index,
    // so the order of these rows matters.
    const std::array<HouseLevelControls, HouseLevelCount> HouseLevels{{
        {.House = &hus0, .Skyline = &City5, .Legend = &Imageh0},
        {.House = &hus1, .Skyline = &City4, .Legend = &Imageh1},
        {.House = &hus2, .Skyline = &City3, .Legend = &Imageh2},
        {.House = &hus3, .Skyline = &City2, .Legend = &Imageh3},
        {.House = &hus4, .Skyline = &City1, .Legend = &Imageh4},
    }};
    // The player's four activities, in the order of their codes.
    const std::array<Button*, 4> ActivityButtons{&Bygg, &Propaganda, &BombRamp, &Anfall};

    // The window's own state, mirrored by the GUI.
    std::string Caption = "Dravmoor";
    // Plain flags without a handler: setting one does nothing by itself until the GUI reads it.
    bool Maximized = false;
    bool CloseRequested = false;

    // The control holding the keyboard focus. Moving the focus away from a control runs
    // that control's exit handler first, before anything else happens.
    Control* Focused = nullptr;
    // Does nothing when the control already has the focus, so its exit handler isn't run. Only an
    // edit box being left has a handler to run, and Focused already names the new control by then.
    void SetFocus(Control& control);

    // Error messages waiting to be shown in a message box titled with the caption.
    std::vector<std::string> Messages;

    // Every control, parents before children, for views that walk the whole window.
    std::vector<Control*> AllControls() const;
    // Lists the timers for code that treats them alike. The size is fixed at 4, so a new Timer
    // member needs both a larger size and an entry here.
    Timer* const Timers[4] = {&AnimTimer, &DatorTimer, &Timermusic, &HighSaveTimer};
};
