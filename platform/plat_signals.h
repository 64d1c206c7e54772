// SIGTERM and SIGINT taken as a request to quit. The handlers only note the
// signal and write a byte to a pipe, whose reading end the toolkit's loops
// watch (platform/plat_gui.h); everything else happens on the main thread,
// which asks for the signal. SDL installs no handlers of its own.
//
// State: the signal taken, the pipe (made once, kept for the process) and the
// handlers found at installation.
#pragma once

// Installs the handlers, forgetting a signal taken before; 1 on success.
char PlatSignalsInstall();
// Puts back the handlers found by the installation and forgets the signal.
void PlatSignalsRemove();
// The signal taken since the installation, 0 for none.
int PlatSignalsTaken();
// The reading end of the pipe (readable once a signal is taken), -1 without one.
int PlatSignalsWakeFd();
// Empties the pipe.
void PlatSignalsDrain();
