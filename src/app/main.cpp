/*
 * Hands the process's arguments to quil::Main and returns its exit status.
 */
#include "app/mMain.h"

int main(int argc, char* argv[])
{
    return quil::Main(argc, argv);
}
