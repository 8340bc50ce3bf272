/*
 * Finds an activity's two pictures through a table of pointers to Form members, so one function
 * serves whichever Form is passed.
 */
#pragma once

#include "engine/TerritoryTable.h"
#include "form/Form.h"

// Gives a territory's two activity markers the pictures of an activity 1..5.
inline void ShowActivityPictures(Form& f, LandPost& land, Activity activity) {
    struct Pair {
        Picture Form::*marker;
        Picture Form::*marker2;
    };
    // The activity's number is the index: 2 gives antenn and Antenn2. Row 0 only keeps the rows
    // aligned; its null pointers must never be dereferenced.
    static constexpr Pair Templates[] = {
        {nullptr, nullptr},
        {&Form::fabrik, &Form::Fabrik2},
        {&Form::antenn, &Form::Antenn2},
        {&Form::ramp, &Form::Ramp2},
        {&Form::bomb, &Form::Bomb2},
        {&Form::Eld, &Form::Eld2},
    };
    const Pair& pair = Templates[static_cast<int>(activity)];
    land.ActivityMarker->CopyFrom(f.*pair.marker);
    land.ActivityMarker2->CopyFrom(f.*pair.marker2);
}
