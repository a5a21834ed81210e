#pragma once
// The cause of a failed file operation, as the player reads it.
#include <QString>

// The words for errno `error`, always Japanese: the system's own text never
// reaches a box. A cause without words of its own is named by its number.
QString File_error_words(int error);
