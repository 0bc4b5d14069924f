// TODO(#2): the window.
int main() {}
