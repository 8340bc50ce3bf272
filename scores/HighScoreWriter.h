#pragma once

#include "scores/FileLayer.h"
#include "scores/HighScoreTable.h"

#include <string>

// The file's twenty lines, each ended by CR LF: ten scores in decimal, then the ten rows
// byte for byte.
std::string FormatHighScoreFile(const HighScoreTable& table);

// Writes the table to the temporary file, forces it onto the disk, puts it in place of the
// high-score file in one atomic rename and syncs the directory, so that the file on disk is
// at every moment the old table or the new one. The whole save holds the folder's save lock:
// saves of several running copies follow one another, and the last to finish wins. Returns
// the message for the player (with its full stop) when a step fails, or "" on success.
std::string WriteHighScoreFile(FileLayer& files, const HighScoreTable& table);
