#pragma once
// The cause of a failed file operation, as the player reads it.
#include <QString>

// The words for errno `error`: Japanese where one fits, else the system's own `system_words`.
QString File_error_words(int error, const QString& system_words);
