#include "engine/Game.h"

namespace {

// The map controls of each territory, by the territory's number.
constexpr Picture Form::*CityImages[TerritoryCount + 1][CityCount + 1] = {
    {},
    {nullptr, &Form::Is1, &Form::Is2, &Form::Is3, &Form::Is4, &Form::Is5},
    {nullptr, &Form::No1, &Form::No2, &Form::No3, &Form::No4, &Form::No5},
    {nullptr, &Form::Sv1, &Form::Sv2, &Form::Sv3, &Form::Sv4, &Form::Sv5},
    {nullptr, &Form::Fi1, &Form::Fi2, &Form::Fi3, &Form::Fi4, &Form::Fi5},
    {nullptr, &Form::De1, &Form::De2, &Form::De3, &Form::De4, &Form::De5},
    {nullptr, &Form::Ty1, &Form::Ty2, &Form::Ty3, &Form::Ty4, &Form::Ty5},
};
constexpr Label Form::*StatusLines[TerritoryCount + 1] = {
    nullptr,       &Form::IsText, &Form::NoText, &Form::SvText,
    &Form::FiText, &Form::DeText, &Form::TyText};
constexpr Picture Form::*Flags[TerritoryCount + 1] = {
    nullptr,        &Form::IsFlagg, &Form::NoFlagg, &Form::SvFlagg,
    &Form::FiFlagg, &Form::DeFlagg, &Form::TyFlagg};
constexpr Gauge Form::*Gauges[TerritoryCount + 1] = {nullptr,        &Form::IsGauge, &Form::NoGauge,
                                                     &Form::SvGauge, &Form::FiGauge, &Form::DeGauge,
                                                     &Form::TyGauge};
constexpr Label Form::*InhabitantLabels[TerritoryCount + 1] = {
    nullptr,        &Form::isLabel, &Form::nolabel, &Form::svLabel,
    &Form::fiLabel, &Form::deLabel, &Form::TyLabel};

} // namespace

Game::Game(RandomSource& random, SoundPort& sound, FileLayer& files)
    : random(random), sound(sound), files(files) {
    // Step messages and status lines are rewritten every step; room reserved once keeps the
    // step free of allocations.
    for (std::string& message : StepMessages) message.reserve(96);
    for (int k = 1; k <= TerritoryCount; ++k) StatusLine(k).Text.reserve(96);
    WireEvents();
}

Picture& Game::CityImage(int territory, int city) {
    return form.*CityImages[territory][city];
}
Label& Game::StatusLine(int territory) {
    return form.*StatusLines[territory];
}
Picture& Game::FlagOf(int territory) {
    return form.*Flags[territory];
}
Gauge& Game::GaugeOf(int territory) {
    return form.*Gauges[territory];
}
Label& Game::InhabitantLabel(int territory) {
    return form.*InhabitantLabels[territory];
}
