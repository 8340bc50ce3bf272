#pragma once

#include "scores/FileLayer.h"
#include "scores/HighScoreTable.h"

#include <string>

// The file's twenty lines, each ended by CR LF: ten scores in decimal, then the ten rows
// byte for byte.
std::string FormatHighScoreFile(const HighScoreTable& table);

// What a save came to.
struct HighScoreSave {
    // Another running copy held the folder's save lock: nothing was touched, and the save
    // can be tried again.
    bool Busy = false;
    // For the player (with its full stop) when a step failed; "" otherwise.
    std::string Message;
    // Where the old file was kept aside, when that was asked for and there was one.
    std::string KeptAs;
};

// Writes the table to the temporary file, forces it onto the disk, puts it in place of the
// high-score file in one atomic rename and syncs the directory, so that the file on disk is
// at every moment the old table or the new one. The whole save holds the folder's save lock:
// saves of several running copies follow one another, and the last to finish wins. A linked
// high-score file is replaced where the link leads. A failed save leaves no temporary file
// behind. With keepOld, the old file is first kept aside under a name of its own, so that a
// file the loader could not read whole is not lost to the save.
HighScoreSave WriteHighScoreFile(FileLayer& files, const HighScoreTable& table,
                                 bool keepOld = false);
