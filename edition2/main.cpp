#include "Edition2.h"

#include "shell/StartUp.h"

int main(int argc, char *argv[])
{
    zorbatel::edition2::Edition2 edition;
    return zorbatel::runProgram(edition, argc, argv);
}
