#include "classlib/app/appmain.h"

// The program's entry point; the application object is the program's static.
int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
