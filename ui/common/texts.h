#pragma once

/// \brief The main window's fixed Polish texts, marked for translation, and widgets' source texts.
//
// Fixed screen texts of the main window, in Polish as written, each marked for
// lupdate here in the context it is shown in: the window's own texts in its class's,
// which its tr() reads, and the title screen's in one of their own.

#include "platform/language.h"

class QObject;
class QString;

namespace kalvor {

// An object's Polish source text and the context it is marked in, kept on it so
// that each language change can show it anew, and that text as the current
// language shows it.
inline constexpr char WindowContext[] = "kalvor::TForm1";
void SetSourceText(QObject* object, const char* source, const char* context = WindowContext);
bool HasSourceText(const QObject* object);
QString ShownSourceText(const QObject* object);

}  // namespace kalvor

namespace kalvor::texts {

inline constexpr const char* HalfLifeHint = KALVOR_NOOP("kalvor::TForm1", "okres półrozpadu");
inline constexpr const char* CountHint = KALVOR_NOOP("kalvor::TForm1", "Ilość atomów w próbce");
inline constexpr const char* TimeHint = KALVOR_NOOP("kalvor::TForm1", "Czas trwania symulacji");
inline constexpr const char* StepCaption = KALVOR_NOOP("kalvor::TForm1", "Krok symulacji");
inline constexpr const char* TimeCaption = KALVOR_NOOP("kalvor::TForm1", "Czas symulacji");
inline constexpr const char* ListHint =
    KALVOR_NOOP("kalvor::TForm1", "Wybierz szereg - podwójne kliknięcie");

inline constexpr char TitleContext[] = "kalvor::TitleScreen";
inline constexpr const char* Titles[] = {
    KALVOR_NOOP("kalvor::TitleScreen", "Program symulujący rozpad"),
    KALVOR_NOOP("kalvor::TitleScreen", "promieniotwórczy"),
    "Kalvor",  // the program's name, in every language
    KALVOR_NOOP("kalvor::TitleScreen", "Autor: zespół Kalvor"),
    KALVOR_NOOP("kalvor::TitleScreen", "We współpracy z nauczycielami fizyki"),
};

}  // namespace kalvor::texts
