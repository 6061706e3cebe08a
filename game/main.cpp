#include <cstdio>

int main()
{
    std::puts("threematch: no window yet; the engine runs headless.");
    return 0;
}
