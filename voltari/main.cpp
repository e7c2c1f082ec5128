// voltari: a DC-circuit drill program.
#include "ui/application.h"

int main(int argc, char** argv) { return voltari::runApplication(argc, argv); }
