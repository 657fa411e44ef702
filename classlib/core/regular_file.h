#pragma once

// Opens a file for reading without ever blocking on it: the open does not
// wait for a FIFO's writer, and what is opened is checked, not the name, so
// only a regular file is taken (FIFOs, devices, sockets and directories are
// refused with errno set). Returns the descriptor, or -1.
int AfxOpenRegularFile(const char* path);
