#include "Edition1.h"

#include "shell/StartUp.h"

int main(int argc, char *argv[])
{
    zorbatel::edition1::Edition1 edition;
    return zorbatel::runProgram(edition, argc, argv);
}
