// druck: pressure drop in pipe runs for liquids and gases.
#include "ui/application.h"

int main(int argc, char** argv) { return druck::runApplication(argc, argv); }
