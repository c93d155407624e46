#pragma once
// Hanging up (the terminal closed) and the quit key (Ctrl-\) end the game as
// SIGTERM does: SDL turns SIGTERM and SIGINT into a quit, and a normal quit
// writes every pending change and leaves one complete settings file. Their
// default would end the process on the spot, leaving the write-ahead log.
void quitOnHangUp();
