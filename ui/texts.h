#pragma once

// Fixed screen texts of the main window, in Windows-1250 like every other text
// of the program; written here in UTF-8 like the rest of the sources.

#include <string>

#include "platform/encoding.h"

namespace kalvor::texts {

inline const std::string HalfLifeHint = Utf8ToCp1250("okres półrozpadu");
inline const std::string CountHint = Utf8ToCp1250("Ilość atomów w próbce");
inline const std::string TimeHint = Utf8ToCp1250("Czas trwania symulacji");
inline const std::string StepCaption = Utf8ToCp1250("Krok symulacji");
inline const std::string TimeCaption = Utf8ToCp1250("Czas symulacji");
inline const std::string ListHint = Utf8ToCp1250("Wybierz szereg - podwójne kliknięcie");

inline const std::string Title1 = Utf8ToCp1250("Program symulujący rozpad");
inline const std::string Title2 = Utf8ToCp1250("promieniotwórczy");
inline const std::string Title3 = Utf8ToCp1250("Kalvor");
inline const std::string Title4 = Utf8ToCp1250("Autor: zespół Kalvor");
inline const std::string Title5 = Utf8ToCp1250("We współpracy z nauczycielami fizyki");

}  // namespace kalvor::texts
