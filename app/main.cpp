// salon: the game's executable (window, headless, bot).
#include "app/AppMain.h"

int main(int argc, char** argv) { return salon::app::Run(argc, argv); }
