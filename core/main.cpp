// BOOTSTRAP ONLY: replaced by the program entry.
int main() { return 0; }
