#pragma once

// Waits for one key press, like the console's unbuffered, unechoed getch:
// on a terminal one raw key (Ctrl-C included) without echo; from a pipe or a
// file one byte. End of input ends the wait. Returns the byte read or EOF.
int WaitForKey();
