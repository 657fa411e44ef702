// Console start-up: the programs' entry function is wmain; its arguments are
// not used by any of them.
int wmain(int argc, wchar_t* argv[]);

int main()
{
    return wmain(0, nullptr);
}
