// The empty process the boot benchmark measures the game against: a C++ program that does nothing.
int main() { return 0; }
