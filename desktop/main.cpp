// The desktop runner's entry point.
#include "runner.hpp"

int main(int argc, char** argv) { return desktop::runDesktop(argc, argv); }
