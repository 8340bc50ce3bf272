#pragma once

#include <string>

// The text the player is shown for a failed file operation, by the operating system's
// error number, without the closing full stop.
std::string IoErrorText(int error);
