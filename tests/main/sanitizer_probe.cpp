// Overflows a signed integer on purpose. In the sanitizer build its test expects it to
// fail: a sanitizer report must stop the program, so that it fails the test it runs in.
#include <climits>
#include <cstdio>

int main(int argc, char**)
{
    int n = INT_MAX - 1;
    n += argc; // INT_MAX when run without arguments
    ++n;
    std::printf("went on after the overflow: %d\n", n);
    return 0;
}
