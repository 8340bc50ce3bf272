/*
 * Builds the window's design state in one pass of the Form constructor. Small helpers set what one
 * sort of control has in common, and all of them go through place(), which links a control to its
 * parent and copies the parent's font. A panel's font therefore has to be set before its children
 * are placed, and the order of the calls decides what covers what. The tables Territories and
 * HouseLevels are ready by then and supply the controls for the rows of the status panel and the
 * help legend. Bitmaps and texts that belong to a running game are left to ResetWindow and the
 * engine.
 */
#include "form/Form.h"
#include "form/SpeedChoices.h"

// The design state of every control: position, size, font, colours, stacking order (the
// order of the place() calls within a parent), tab order and what is hidden or disabled.

namespace {

// The default Font, and also the default argument of label() and button(), so those two end up
// with this font and not with their parent's unless a call names another.
constexpr Font Regular11{};
constexpr Font Bold11{.bold = true};
constexpr Font Bold16{.pixelHeight = 16, .bold = true};
constexpr Font Bold19{.pixelHeight = 19, .bold = true, .colour = Colour::White};
constexpr Font White11{.colour = Colour::White};
constexpr Font ArialBold11White{.face = FontFace::Arial, .bold = true, .colour = Colour::White};
constexpr Font ArialBold13{.face = FontFace::Arial, .pixelHeight = 13, .bold = true};
constexpr Font Black11{.colour = Colour::Black};
constexpr Font Heading11{.bold = true, .italic = true, .underline = true};
constexpr Font Courier13{.face = FontFace::CourierNew, .pixelHeight = 13};

// Links both ways, Parent and Children, and returns the control so that a call can be followed by
// .Visible = false. The font is copied by value: changing the parent's font later doesn't reach
// children already placed. Call it once for each control, since a second call would append it
// again and AllControls() would list it twice.
template <class C> C& place(C& control, Panel& parent, int left, int top, int width, int height) {
    control.Parent = &parent;
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
    control.font = parent.font;
    parent.Children.push_back(&control);
    return control;
}

Picture& source(Picture& picture, Panel& parent, int left, PictureId bitmap) {
    place(picture, parent, left, 0, 0, 0);
    picture.AutoSize = true;
    picture.Visible = false;
    picture.Transparent = true;
    picture.Assign(bitmap);
    return picture;
}

// As source(), but visible and at a given top. AutoSize has to come before Assign here too.
Picture& sprite(Picture& picture, Panel& parent, int left, int top, PictureId bitmap) {
    place(picture, parent, left, top, 0, 0);
    picture.AutoSize = true;
    picture.Transparent = true;
    picture.Assign(bitmap);
    return picture;
}

// A picture without a bitmap yet. The given size holds only until the first Assign of a real
// bitmap, which replaces it because AutoSize is on; assigning PictureId::None leaves the size
// alone.
Picture& marker(Picture& picture, Panel& parent, int left, int top, int width, int height) {
    place(picture, parent, left, top, width, height);
    picture.AutoSize = true;
    picture.Transparent = true;
    return picture;
}

// The given width and the height of 20 matter only while no bitmap has been assigned, as with any
// marker.
Picture& city(Picture& picture, Panel& parent, int left, int top, int width = 10) {
    marker(picture, parent, left, top, width, 20);
    picture.cursor = Cursor::Cross;
    return picture;
}

// Stretch without AutoSize keeps the flag at 65 by 25 whatever bitmap it shows, so a later Assign
// changes the picture and not the frame.
Picture& flag(Picture& picture, Panel& parent, int left, int top, PictureId bitmap) {
    place(picture, parent, left, top, 65, 25);
    picture.Stretch = true;
    picture.Bitmap = bitmap;
    return picture;
}

// A view of the city panel, the size of its skyline.
Picture& skyline(Picture& picture, Panel& parent, PictureId bitmap) {
    // All skylines share this corner, so showing a level means making its skyline visible and
    // hiding the others; among visible ones the last placed wins.
    place(picture, parent, 1, 1, 383, 69);
    picture.AutoSize = true;
    picture.Assign(bitmap);
    return picture;
}

// Progress isn't set here and stays 0 until ResetWindow fills the gauge to 100.
Gauge& gauge(Gauge& gauge, Panel& parent, int left, int top) {
    return place(gauge, parent, left, top, 49, 8);
}

// The font argument replaces the one place() has just copied from the parent, so a label never
// inherits its panel's font.
Label& label(Label& label, Panel& parent, int left, int top, int width, int height,
             std::string text, Font font = Regular11) {
    place(label, parent, left, top, width, height);
    label.Text = std::move(text);
    label.font = font;
    return label;
}

// AutoSize is off and the text centred, so the label keeps its middle while the count changes
// length. For fiLabel that is 611 + 58 / 2 = 640, under the middle of FiFlagg at 608 + 65 / 2,
// about 640.
Label& inhabitantLabel(Label& l, Panel& parent, int left, int top) {
    label(l, parent, left, top, 58, 13, "3250 th.", White11);
    l.AutoSize = false;
    l.Centred = true;
    l.Transparent = true;
    return l;
}

// The tab number counts within the parent, which is why the numbers start again at 0 in each
// panel.
Button& button(Button& button, Panel& parent, int left, int top, int width, int height,
               std::string caption, int tab, Font font = Regular11) {
    place(button, parent, left, top, width, height);
    button.Caption = std::move(caption);
    button.TabOrder = tab;
    button.font = font;
    return button;
}

// Panels take a tab number among their siblings as well: Panel4 is 4 in PanelVal, after the Quit
// button with 3.
Panel& panel(Panel& panel, Panel& parent, int left, int top, int width, int height, int tab,
             Bevel outer, Bevel inner) {
    place(panel, parent, left, top, width, height);
    panel.TabOrder = tab;
    panel.BevelOuter = outer;
    panel.BevelInner = inner;
    return panel;
}

} // namespace

// The member initializers have run before this body, so the pointer tables can be used from the
// first line. Parents are placed before their children, because place() reads the parent's font.
Form::Form() {
    MainForm.Left = 182;
    MainForm.Top = 97;
    MainForm.Width = 792;
    MainForm.Height = 573;
    MainForm.BevelOuter = Bevel::None;
    MainForm.Color = Colour::Black;

    // Picture sources: the sprite store the game copies from.
    source(hus1, MainForm, 704, PictureId::Hus1);
    source(hus2, MainForm, 680, PictureId::Hus2);
    source(hus3, MainForm, 656, PictureId::Hus3);
    source(hus4, MainForm, 632, PictureId::Hus4);
    source(hus0, MainForm, 728, PictureId::Hus0);
    source(fabrik, MainForm, 608, PictureId::Fabrik);
    source(ramp, MainForm, 560, PictureId::Ramp);
    source(antenn, MainForm, 464, PictureId::Antenn);
    source(bomb, MainForm, 512, PictureId::Bomb);
    source(Antenn2, MainForm, 440, PictureId::Antenn2);
    source(Fabrik2, MainForm, 536, PictureId::Fabrik2);
    source(Ramp2, MainForm, 584, PictureId::Ramp2);
    source(Bomb2, MainForm, 488, PictureId::Bomb2);
    source(Eld, MainForm, 752, PictureId::Eld);
    source(Eld2, MainForm, 776, PictureId::Eld2);

    panel(Panel3, MainForm, 439, 8, 346, 121, 3, Bevel::None, Bevel::Raised);
    // The status lines on this panel don't take this font, since label() gives them Regular11.
    Panel3.font = Black11;
    panel(PanelKarta, MainForm, 8, 134, 777, 435, 0, Bevel::None, Bevel::None);
    PanelKarta.Color = Colour::Black;
    // The map starts disabled, and ResetWindow doesn't touch this flag, so the map has to be
    // enabled elsewhere.
    PanelKarta.Enabled = false;
    panel(PanelVal, MainForm, 8, 8, 425, 121, 1, Bevel::None, Bevel::Raised);
    // Has exactly the rectangle of PanelKarta and is placed later, so it covers the whole map when
    // shown.
    panel(PanelHjalp, MainForm, 8, 134, 777, 435, 2, Bevel::None, Bevel::Raised);
    PanelHjalp.Visible = false;
    // Placed after the map and help panels and lying inside their area, so it appears on top of
    // either one.
    panel(PanelHigh, MainForm, 249, 150, 280, 281, 4, Bevel::Raised, Bevel::None);
    PanelHigh.Visible = false;

    // The map panel, in stacking order.
    place(Kartaorig, PanelKarta, 8, 8, 761, 417);
    Kartaorig.Stretch = true;
    Kartaorig.cursor = Cursor::Cross;
    // Never shown: it only keeps the clean bitmap for Karta.CopyFrom.
    Kartaorig.Visible = false;
    Kartaorig.Bitmap = PictureId::Map;
    // Same rectangle as Kartaorig, but without a bitmap until ClearMap copies one in. It is placed
    // before the flags, cities and markers so that they lie above it.
    place(Karta, PanelKarta, 8, 8, 761, 417);
    Karta.Stretch = true;
    // Assign empties Strokes with clear(), which keeps the capacity, so this one reservation
    // serves every step. It is no limit: a nineteenth stroke would just make the vector grow.
    Karta.Strokes.reserve(18); // the lines of one step: three strokes for each territory
    gauge(FiGauge, PanelKarta, 616, 395);
    gauge(DeGauge, PanelKarta, 296, 283);
    gauge(NoGauge, PanelKarta, 64, 293);
    gauge(SvGauge, PanelKarta, 400, 99);
    // Flag, gauge and count form a column. FiFlagg ends at 368 + 25 = 393, FiGauge runs from 395
    // to 403 and fiLabel starts at 405. Each gauge starts 8 to the right of its flag, which
    // centres 49 within 65. Moving a territory means moving all three and its choice button.
    flag(FiFlagg, PanelKarta, 608, 368, PictureId::FlagXaib);
    flag(DeFlagg, PanelKarta, 288, 256, PictureId::FlagBarec);
    flag(SvFlagg, PanelKarta, 392, 72, PictureId::FlagMordi);
    flag(NoFlagg, PanelKarta, 56, 266, PictureId::FlagZaey);
    place(Mark, PanelKarta, 88, 208, 20, 40);
    Mark.AutoSize = true;
    Mark.cursor = Cursor::Cross;
    Mark.Assign(PictureId::Mark);
    // Positions are relative to PanelKarta, while Karta itself starts at 8, 8. Is1 at 88, 48 is
    // therefore 80, 40 from the corner of the map.
    city(Is1, PanelKarta, 88, 48);
    city(Is2, PanelKarta, 196, 27);
    city(Is3, PanelKarta, 72, 146);
    city(Is4, PanelKarta, 54, 117);
    city(Is5, PanelKarta, 169, 85);
    city(No2, PanelKarta, 160, 372, 9);
    city(No3, PanelKarta, 93, 337);
    city(No4, PanelKarta, 130, 349);
    city(No5, PanelKarta, 64, 320);
    city(Sv1, PanelKarta, 456, 100);
    city(Sv2, PanelKarta, 397, 31);
    city(Sv3, PanelKarta, 494, 27);
    city(Sv4, PanelKarta, 687, 102);
    city(Sv5, PanelKarta, 625, 60);
    city(Fi1, PanelKarta, 672, 283);
    city(Fi2, PanelKarta, 688, 243);
    city(Fi3, PanelKarta, 693, 334);
    city(Fi4, PanelKarta, 642, 329);
    city(Fi5, PanelKarta, 728, 240);
    city(De1, PanelKarta, 359, 242);
    city(De2, PanelKarta, 227, 223);
    city(De3, PanelKarta, 285, 208);
    city(De4, PanelKarta, 252, 279);
    city(De5, PanelKarta, 389, 286);
    marker(NoAkt, PanelKarta, 128, 296, 20, 40);
    marker(SvAkt, PanelKarta, 584, 48, 20, 40);
    marker(FiAkt, PanelKarta, 712, 288, 20, 40);
    marker(DeAkt, PanelKarta, 325, 310, 20, 37);
    marker(IsAkt, PanelKarta, 96, 104, 20, 40);
    // The second markers use the same positions as the first and are placed after them, which puts
    // them on top. Keep each pair's coordinates equal when moving one.
    marker(IsAkt2, PanelKarta, 96, 104, 20, 40);
    marker(SvAkt2, PanelKarta, 584, 48, 20, 40);
    marker(FiAkt2, PanelKarta, 712, 288, 20, 40);
    marker(NoAkt2, PanelKarta, 128, 296, 20, 40);
    marker(DeAkt2, PanelKarta, 325, 310, 20, 37);
    city(No1, PanelKarta, 24, 216);
    inhabitantLabel(nolabel, PanelKarta, 60, 303);
    inhabitantLabel(svLabel, PanelKarta, 397, 109);
    inhabitantLabel(deLabel, PanelKarta, 291, 293);
    inhabitantLabel(fiLabel, PanelKarta, 611, 405);
    gauge(TyGauge, PanelKarta, 584, 275);
    flag(TyFlagg, PanelKarta, 576, 248, PictureId::FlagCyog);
    inhabitantLabel(TyLabel, PanelKarta, 579, 285);
    marker(TyAkt, PanelKarta, 512, 248, 20, 40);
    marker(TyAkt2, PanelKarta, 512, 248, 20, 40);
    city(Ty4, PanelKarta, 494, 295);
    city(Ty2, PanelKarta, 558, 288);
    city(Ty1, PanelKarta, 536, 220);
    city(Ty3, PanelKarta, 582, 206);
    city(Ty5, PanelKarta, 476, 242);
    // These people and fire sprites start out visible in the lower left of the map panel;
    // ParkMarkers puts them out of sight.
    sprite(NoMan, PanelKarta, 16, 291, PictureId::People);
    sprite(IsMan, PanelKarta, 16, 371, PictureId::People);
    sprite(NoEld, PanelKarta, 40, 363, PictureId::SmallFire);
    sprite(IsEld, PanelKarta, 40, 387, PictureId::SmallFire);
    sprite(SvEld, PanelKarta, 72, 363, PictureId::SmallFire);
    sprite(FiEld, PanelKarta, 56, 387, PictureId::SmallFire);
    sprite(DeEld, PanelKarta, 72, 387, PictureId::SmallFire);
    sprite(FiMan, PanelKarta, 16, 339, PictureId::People);
    sprite(DeMan, PanelKarta, 16, 315, PictureId::People);
    sprite(SvMan, PanelKarta, 16, 267, PictureId::People);
    sprite(TyEld, PanelKarta, 56, 363, PictureId::SmallFire);
    sprite(TyMan, PanelKarta, 16, 395, PictureId::People);
    inhabitantLabel(isLabel, PanelKarta, 221, 98);
    flag(IsFlagg, PanelKarta, 216, 63, PictureId::FlagQuae);
    gauge(IsGauge, PanelKarta, 224, 89);
    // Each choice button lies over its territory's flag: Sverige spans 384 to 465 and 66 to 99,
    // around SvFlagg at 392 to 457 and 72 to 97. They come after the flags to cover them, and stay
    // hidden until a territory is to be chosen.
    button(Sverige, PanelKarta, 384, 66, 81, 33, "Mordi", 0).Visible = false;
    button(Norge, PanelKarta, 48, 260, 81, 33, "Zaey", 1).Visible = false;
    button(Finland, PanelKarta, 599, 362, 81, 33, "Xaib", 2).Visible = false;
    button(Danmark, PanelKarta, 281, 250, 81, 33, "Barec", 3).Visible = false;
    button(Island, PanelKarta, 208, 56, 81, 33, "Quae", 4).Visible = false;
    button(Tyskland, PanelKarta, 567, 242, 81, 33, "Cyog", 5).Visible = false;
    panel(PanelStad, PanelKarta, 209, 354, 385, 72, 6, Bevel::None, Bevel::None);
    PanelStad.Color = Colour::Black;
    panel(PanelFlagg, PanelKarta, 282, 96, 111, 97, 7, Bevel::Raised, Bevel::Raised);
    PanelFlagg.Visible = false;

    // The city panel.
    place(Cityblack, PanelStad, 1, 1, 383, 69);
    // The backdrop of the city panel. It is placed first, so it shows once HideCityView has hidden
    // the skylines.
    Cityblack.Stretch = true;
    Cityblack.Bitmap = PictureId::Cityblack;
    // All five start visible, with City5 on top, until HideCityView runs. The two labels come
    // after them so that a skyline doesn't cover the text.
    skyline(City1, PanelStad, PictureId::City1);
    skyline(City2, PanelStad, PictureId::City2);
    skyline(City3, PanelStad, PictureId::City3);
    skyline(City4, PanelStad, PictureId::City4);
    skyline(City5, PanelStad, PictureId::City5);
    label(ValText, PanelStad, 5, 3, 157, 24, "Choose Territory", Bold19).Transparent = true;
    label(Cityinhab, PanelStad, 7, 52, 57, 14, "Inhabitant:", ArialBold11White).Transparent = true;

    // The winner panel.
    place(VinnFlagg, PanelFlagg, 7, 24, 97, 65);
    VinnFlagg.Stretch = true;
    label(Label20, PanelFlagg, 21, 6, 67, 16, "Conqueror", ArialBold13);

    // The status panel: a flag thumbnail and a status line per territory.
    const int rowTops[] = {4, 23, 42, 61, 80, 99};
    // Both tables are read with k - 1 because territories count from 1, so territory 3 gets tops
    // 42 and 45. They hold six entries, and a seventh territory would need one more in each.
    const int textTops[] = {7, 26, 45, 64, 83, 101};
    for (int k = 1; k <= TerritoryCount; ++k)
        place(*Territories[k].Thumbnail, Panel3, 11, rowTops[k - 1], 22, 18).Stretch = true;
    // The asterisk is a placeholder that ResetWindow clears.
    for (int k = 1; k <= TerritoryCount; ++k)
        label(*Territories[k].StatusLine, Panel3, 40, textTops[k - 1], 6, 13, "*");

    // The command panel.
    button(Nytt, PanelVal, 8, 7, 64, 25, "New Game", 0);
    // Tab number 5 puts High-Score last in the panel, after Panel4, although it stands beside New
    // Game.
    button(Button1, PanelVal, 73, 7, 64, 25, "High-Score", 5);
    button(Hjalp, PanelVal, 8, 44, 129, 25, "Help / Tip / About...", 1);
    button(Demo, PanelVal, 7, 79, 58, 25, "Demo", 2);
    button(Button2, PanelVal, 79, 79, 58, 25, "Quit", 3);
    panel(Panel4, PanelVal, 143, 6, 275, 100, 4, Bevel::Raised, Bevel::None);

    // The activity panel.
    label(Label2, Panel4, 108, 12, 53, 13, "Activities", Bold11);
    label(BomText, Panel4, 112, 48, 35, 13, "Bombs:").Visible = false;
    label(Bomber, Panel4, 148, 48, 8, 13, "0", Bold11).Visible = false;
    label(RamText, Panel4, 99, 33, 65, 13, "Launch pads:").Visible = false;
    label(Ramper, Panel4, 164, 33, 8, 13, "0", Bold11).Visible = false;
    // The tab numbers of the activity buttons differ from their order in ActivityButtons, where
    // BombRamp comes before Anfall.
    button(Bygg, Panel4, 6, 6, 89, 25, "Factory", 0, Bold11);
    button(Propaganda, Panel4, 180, 6, 89, 25, "Propaganda", 1, Bold11);
    button(Anfall, Panel4, 180, 36, 89, 25, "Attack", 2, Bold11);
    button(BombRamp, Panel4, 6, 36, 89, 25, "Launch pad", 3, Bold11);
    panel(PanelAnt, Panel4, 5, 67, 264, 26, 4, Bevel::None, Bevel::Lowered);
    // Spans 4 to 269 and 4 to 65, just enough to cover the four activity buttons, and is placed
    // after them so that it lies on top.
    place(RGroupDemo, Panel4, 4, 4, 265, 61);
    RGroupDemo.Caption = "Game Speed";
    RGroupDemo.Columns = 3;
    // Items follow the order of SpeedChoices, so ItemIndex is also an index into that table.
    for (const SpeedChoice& speed : SpeedChoices) RGroupDemo.Items.emplace_back(speed.Label);
    RGroupDemo.ItemIndex = DefaultSpeed;
    RGroupDemo.TabOrder = 5;

    // The name strip.
    label(LandNamn, PanelAnt, 10, 3, 8, 20, "*", Bold16);
    button(SpelHastighet, PanelAnt, 179, 4, 81, 18, "Game Speed", 0).Visible = false;

    // The help panel.
    label(Label5, PanelHjalp, 8, 8, 73, 20, "Activities", Bold16);
    label(Label6, PanelHjalp, 8, 40, 43, 13, "Factory", Bold11);
    label(Label7, PanelHjalp, 8, 56, 165, 13, "Build new launch pads and bombs.");
    label(Label9, PanelHjalp, 8, 72, 211, 13, "Tip: Do not build many times after each other");
    label(Label10, PanelHjalp, 8, 104, 69, 13, "Propaganda", Bold11);
    label(Label8, PanelHjalp, 8, 200, 68, 13, "Launch pad", Bold11);
    label(Label13, PanelHjalp, 8, 216, 165, 13, "Activates a launch pad for a bomb.");
    label(Label14, PanelHjalp, 8, 264, 38, 13, "Attack", Bold11);
    label(Label15, PanelHjalp, 8, 280, 306, 13,
          "Enabled if you have built a launch pad and have bombs in stock.");
    label(Label18, PanelHjalp, 8, 232, 238, 13,
          "A launch pad must be build before you can attack.");
    label(Label25, PanelHjalp, 448, 305, 269, 13,
          "Every territory starts with 3.250.000 inhabitants", Bold11);
    label(Label28, PanelHjalp, 308, 372, 160, 13, "Optimized for 800x600, High Color", Black11)
        .Transparent = true;
    label(Label33, PanelHjalp, 314, 354, 145, 13, "This game is 100% fiction", Bold11);
    label(Label34, PanelHjalp, 87, 401, 590, 13,
          "Dravmoor  -  made by the Dravmoor developers  -  questions and ideas are welcome "
          "at dravmoor@example.org",
          Bold11);
    // The legend goes from the bottom up: level 0 is at 247 and each level stands 48 higher, so
    // level 4 is at 247 - 4 * 48 = 55. The matching text starts 25 below its picture: 272 for the
    // ruin, 80 for the largest cities.
    const int legendTops[HouseLevelCount] = {247, 199, 151, 103, 55};
    for (int level = 0; level < HouseLevelCount; ++level)
        marker(*HouseLevels[level].Legend, PanelHjalp, 447, legendTops[level], 20, 40);
    label(Label3, PanelHjalp, 472, 80, 99, 13, ">500.000 inhabitants");
    label(Label4, PanelHjalp, 472, 128, 93, 13, "250.000 inhabitants");
    label(Label35, PanelHjalp, 472, 176, 93, 13, "100.000 inhabitants");
    label(Label36, PanelHjalp, 472, 224, 84, 13, ">1000 inhabitants");
    label(Label37, PanelHjalp, 472, 272, 91, 13, "Ruin (0 inhabitants)");
    label(Label19, PanelHjalp, 8, 120, 331, 13,
          "Foreign politics with purpose to get new inhabitants from your enemies.");
    label(Label11, PanelHjalp, 8, 136, 308, 13,
          "Inhabitants in your territory move in protest if the propaganda fails.");
    label(Label12, PanelHjalp, 8, 152, 237, 13,
          "Tip: Do not propagate many times after each other");
    sprite(Image1, PanelHjalp, 232, 48, PictureId::Fabrik);
    sprite(Image2, PanelHjalp, 344, 120, PictureId::Antenn);
    sprite(Image8, PanelHjalp, 192, 192, PictureId::Ramp);
    sprite(Image9, PanelHjalp, 332, 258, PictureId::Bomb2);
    sprite(Image10, PanelHjalp, 337, 250, PictureId::Bomb);
    sprite(Image11, PanelHjalp, 80, 104, PictureId::People);
    sprite(Image12, PanelHjalp, 49, 263, PictureId::SmallFire);
    // Same place as Image8 but added later, so Ramp2 is drawn over Ramp.
    sprite(Image14, PanelHjalp, 192, 192, PictureId::Ramp2);
    label(Label1, PanelHjalp, 280, 417, 208, 13, "Web page: https://dravmoor.example.org/", Bold11);
    label(Label16, PanelHjalp, 9, 168, 277, 13,
          "(Choose 'Propaganda' and click with mouse on enemy city)");
    label(Label17, PanelHjalp, 9, 296, 250, 13,
          "(Choose 'Attack' and click with mouse on enemy city)");
    // A panel 2 high serves as a dividing line; Panel1 and Panel5 are made the same way.
    panel(Panel2, PanelHjalp, 8, 32, 761, 2, 0, Bevel::Raised, Bevel::None);
    button(Button3, PanelHjalp, 350, 5, 75, 25, "Close", 1);
    panel(Panel1, PanelHjalp, 8, 339, 761, 2, 2, Bevel::Raised, Bevel::None);
    panel(Panel5, PanelHjalp, 8, 396, 761, 2, 3, Bevel::Raised, Bevel::None);

    // The high-score panel.
    label(Label38, PanelHigh, 52, 16, 180, 13, "High-Score  Dravmoor", Heading11);
    place(HighList, PanelHigh, 24, 40, 233, 169);
    // A fixed-width font, so padding with spaces lines up the columns of a row.
    HighList.font = Courier13;
    HighList.RowHeight = 16;
    // Ten empty rows exist from the start, so code can write to indexes 0 to 9 directly. At a
    // RowHeight of 16 they need 160 of the 169 available.
    HighList.Rows.assign(10, std::string());
    HighList.TabOrder = 1;
    HighList.Enabled = false;
    place(HighText, PanelHigh, 24, 211, 233, 21);
    HighText.TabOrder = 0;
    panel(Panel6, PanelHigh, 7, 237, 266, 36, 2, Bevel::Lowered, Bevel::None);
    button(OK2, Panel6, 95, 7, 75, 25, "Close", 0);
    // Lies on top of OK2 and is 2 wider, so it hides that button completely when shown.
    button(Save, Panel6, 95, 7, 77, 25, "Save", 1).Visible = false;

    AnimTimer.Interval = 100;
    // Uses the same index as RGroupDemo.ItemIndex, so the timer and the selected speed agree at
    // start-up. Interval is set directly, which is enough while the timer is stopped; on a running
    // one SetInterval also counts the restart for Starts().
    DatorTimer.Interval = SpeedChoices[DefaultSpeed].Interval;
    Timermusic.Interval = 2000;
    HighSaveTimer.Interval = 50;
}
