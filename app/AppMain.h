#pragma once
namespace salon::app {
// Runs the game with the process's arguments; returns the exit code.
int Run(int argc, char** argv);
}  // namespace salon::app
