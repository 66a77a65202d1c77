#include "app/cli.hpp"

int main(int argc, char** argv) { return fd::runCommandLine(argc, argv); }
