// mobrik: a planar mechanism builder and simulator.
#include "ui/application.h"

int main(int argc, char** argv) { return mobrik::runApplication(argc, argv); }
