// kalvex: electronics design calculators as worksheet pages in project files.
#include "ui/application.h"

int main(int argc, char** argv) { return kalvex::runApplication(argc, argv); }
