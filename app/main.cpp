#include <cstdio>

int main(int, char**) {
    std::puts("wardshift");
    return 0;
}
