#pragma once

#include <array>
#include <string_view>

// Every bitmap the window shows. A picture control holds one of these ids; copying a
// picture between controls copies the id. The artwork itself is drawn at build time
// (assets/pictures) and stored under the resource name given here.
enum class PictureId {
    None,
    Map,
    FlagQuae,
    FlagZaey,
    FlagMordi,
    FlagXaib,
    FlagBarec,
    FlagCyog,
    Hus0,
    Hus1,
    Hus2,
    Hus3,
    Hus4,
    Fabrik,
    Ramp,
    Antenn,
    Bomb2,
    Bomb,
    Antenn2,
    Fabrik2,
    Ramp2,
    Eld,
    Eld2,
    People,
    SmallFire,
    Mark,
    City1,
    City2,
    City3,
    City4,
    City5,
    Cityblack,
    WindowIcon,
    Count
};

struct PictureInfo {
    PictureId id;
    std::string_view name; // resource name, without extension
    int width;
    int height;
    bool transparent; // drawn on white; white pixels are not painted
};

inline constexpr std::array<PictureInfo, static_cast<int>(PictureId::Count)> PictureCatalogue{{
    {PictureId::None, "", 0, 0, false},
    {PictureId::Map, "map", 761, 417, false},
    {PictureId::FlagQuae, "flag_quae", 97, 65, false},
    {PictureId::FlagZaey, "flag_zaey", 97, 65, false},
    {PictureId::FlagMordi, "flag_mordi", 97, 65, false},
    {PictureId::FlagXaib, "flag_xaib", 97, 65, false},
    {PictureId::FlagBarec, "flag_barec", 97, 65, false},
    {PictureId::FlagCyog, "flag_cyog", 97, 65, false},
    {PictureId::Hus0, "hus0", 20, 40, true},
    {PictureId::Hus1, "hus1", 20, 40, true},
    {PictureId::Hus2, "hus2", 20, 40, true},
    {PictureId::Hus3, "hus3", 20, 40, true},
    {PictureId::Hus4, "hus4", 20, 40, true},
    {PictureId::Fabrik, "fabrik", 20, 40, true},
    {PictureId::Ramp, "ramp", 20, 40, true},
    {PictureId::Antenn, "antenn", 20, 40, true},
    {PictureId::Bomb2, "bomb2", 20, 40, true},
    {PictureId::Bomb, "bomb", 10, 10, true},
    {PictureId::Antenn2, "antenn2", 20, 15, true},
    {PictureId::Fabrik2, "fabrik2", 20, 12, true},
    {PictureId::Ramp2, "ramp2", 20, 15, true},
    {PictureId::Eld, "eld", 20, 33, true},
    {PictureId::Eld2, "eld2", 20, 17, true},
    {PictureId::People, "people", 24, 14, true},
    {PictureId::SmallFire, "smallfire", 12, 19, true},
    {PictureId::Mark, "mark", 20, 40, false},
    {PictureId::City1, "city1", 383, 69, false},
    {PictureId::City2, "city2", 383, 69, false},
    {PictureId::City3, "city3", 383, 69, false},
    {PictureId::City4, "city4", 383, 69, false},
    {PictureId::City5, "city5", 383, 69, false},
    {PictureId::Cityblack, "cityblack", 8, 12, false},
    {PictureId::WindowIcon, "icon", 32, 32, false},
}};

constexpr const PictureInfo& Info(PictureId id) {
    return PictureCatalogue[static_cast<int>(id)];
}
