#pragma once

#include <QSize>
#include <functional>
#include <memory>

#include "Unit1.h"
#include "program.h"

namespace kalvor::bench {

// The window's widgets, as only tests and benchmarks reach them.
inline const Form1Widgets& W(const TForm1& form) {
  return Form1Access::Widgets(form);
}

// The main window as the program shows it: constructed, shown, and events
// processed until its client area has painted the title screen.
std::unique_ptr<TForm1> ShowTitleScreen();

// Resizes the window so its client area has the given size, as a pupil
// dragging the frame would, and lets the window handle the resize.
void SetClientSize(TForm1& form, QSize client);

// "Zestawy", a click on the first chain, a double click: the chain is chosen.
void ChooseFirstChain(TForm1& form);

// Every posted event handled, paints included.
void ProcessEvents();

// Steps repeat run after run: the clock moves on by one millisecond per reseed.
void UseCountingClock(Simulation& sim);

// Peak resident set of this process so far, in MiB.
double PeakResidentMiB();

// Seconds since RunOffscreen began, before the application object existed.
double SecondsSinceStart();

// Runs after the benchmarks, while the application still exists: windows kept
// between benchmarks must go before it does.
void AtShutdown(std::function<void()> cleanup);

// Runs the benchmarks registered so far on the offscreen platform, with a
// fresh empty folder as the working folder (the window writes its catalogue there).
int RunOffscreen(int argc, char** argv);

}  // namespace kalvor::bench
